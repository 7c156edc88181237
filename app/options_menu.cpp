#include "app/options_menu.h"

#include <cstddef>

#include "serial/com_mode.h"

namespace {

constexpr std::size_t kComModeGroup = 3;  // entries between two lines of the COM-Mode menu

}  // namespace

TMenu* OptionsMenu(std::span<const TCheckEntry> video, std::span<const TMenuEntry> commands,
                   std::initializer_list<TChoiceMenu> choices) {
  TItemChain items;
  items.Add(NewSubMenu("~V~ideomode", hcNoContext, ChecksMenu(video)));
  items.Add(
      NewSubMenu("~C~OM-Mode", hcNoContext, ChecksMenu(serial::ComModeMenu(), kComModeGroup)));
  items.Add(commands);
  for (const TChoiceMenu& choice : choices)
    items.Add(NewSubMenu(choice.Name, hcNoContext, ChecksMenu(choice.Entries)));
  return items.TakeMenu();
}
