// The console's menu bar: every menu and bar entry, built from the settings,
// the scroll-back filter state and the user key texts at the time of building.
#pragma once
#include <array>
#include <string>

#include "tv/check_menu_bar.h"
#include "tv/objects.h"

// The bar in row 0 of screen from column 0 to the width minus 9 (the clock
// has the last nine columns). The first menu is titled by FilterOn; the User
// menu shows the non-empty user key texts (their first 28 characters), the
// Tools menu the named tools of Config. Every check entry starts unmarked.
TCheckMenuBar* BuildMenuBar(const TRect& screen, const std::array<std::string, 10>& userKeyTexts);
