// The Options menu of both builds: the Videomode and COM-Mode choices with
// their check marks, the edition's own commands, then its further choices
// (the full console's Column and Screensaver, the basic editions'
// Screensaver).
#pragma once
#include <initializer_list>
#include <span>

#include "tv/menu_chain.h"

// A submenu of check entries, one of which is marked.
struct TChoiceMenu {
  const char* Name;
  std::span<const TCheckEntry> Entries;
};

TMenu* OptionsMenu(std::span<const TCheckEntry> video, std::span<const TMenuEntry> commands,
                   std::initializer_list<TChoiceMenu> choices);
