/*
 * Keeps the state of a check entry in its menu text alone: the first column holds the mark or a
 * blank. NewCheckItem lays the name out that way, IsChecked and Mark read and overwrite the
 * column, and both find the entry by its command through FindItem.
 */
#include "tv/check_menu_bar.h"

#include <utility>

static_assert(CheckMark.size() == CheckLen && CheckBlank.size() == CheckLen);

namespace {

// "Log" becomes two blanks and "Log"; " Log" gives the same, as its own blank already separates.
// An empty name becomes two blanks.
std::string CheckName(const std::string& name) {
  std::string marked = name.starts_with(CheckMark) ? name : std::string(CheckBlank) + name;
  if (marked.size() <= CheckLen || marked[CheckLen] != ' ') marked.insert(CheckLen, 1, ' ');
  return marked;
}

}  // namespace

TMenuItem* NewCheckItem(std::string name, std::string param, std::uint16_t keyCode,
                        std::uint16_t command, std::uint16_t helpCtx, TMenuItem* next) {
  return NewItem(CheckName(name), std::move(param), keyCode, command, helpCtx, next);
}

TMenuItem* TCheckMenuBar::FindItem(TMenu* menu, std::uint16_t command) {
  if (menu == nullptr) return nullptr;
  for (TMenuItem* p = menu->Items; p != nullptr; p = p->Next) {
    if (p->SubMenu != nullptr) {
      // The submenu's contents are searched even if the entry leading to it is disabled.
      if (TMenuItem* found = FindItem(p->SubMenu, command)) return found;
    } else if (!p->IsSeparator() && p->Command == command && !p->Disabled) {
      return p;
    }
  }
  return nullptr;
}

bool TCheckMenuBar::IsChecked(std::uint16_t command) const {
  const TMenuItem* p = FindItem(Menu, command);
  return p != nullptr && p->Name.starts_with(CheckMark);
}

void TCheckMenuBar::Mark(std::uint16_t command, std::string_view mark) {
  TMenuItem* p = FindItem(Menu, command);
  if (p == nullptr) return;
  // Overwrites in place, so the name must already have its mark column; in a plain name the first
  // letter would be lost.
  p->Name.replace(0, CheckLen, mark);
  DrawView();  // an entry on the bar itself shows the change at once
}

void TCheckMenuBar::SetCheck(std::uint16_t command) { Mark(command, CheckMark); }

void TCheckMenuBar::ClearCheck(std::uint16_t command) { Mark(command, CheckBlank); }

void TCheckMenuBar::ToggleCheck(std::uint16_t command) {
  if (IsChecked(command)) {
    ClearCheck(command);
  } else {
    SetCheck(command);
  }
}

void TCheckMenuBar::HandleEvent(TEvent& event) {
  if (event.what == evCommand && event.message.command >= kCheckToggleFirst &&
      event.message.command <= kCheckToggleLast)
    ToggleCheck(event.message.command);
  TMenuBar::HandleEvent(event);
}
