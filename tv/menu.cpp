/*
 * Builds menus from the inside out: a builder receives the finished rest of the list, or a
 * finished submenu, and hooks it to a new entry. Ownership follows those pointers, so deleting the
 * TMenu frees the whole tree.
 */
#include "tv/menu.h"

#include <cctype>
#include <utility>

#include "tv/view.h"

TMenuItem::~TMenuItem() {
  delete SubMenu;
  // Free the rest of the list one by one, so a long menu needs no deep recursion.
  TMenuItem* p = Next;
  while (p != nullptr) {
    TMenuItem* next = p->Next;
    // Cut off first, or deleting p would free the rest of the list as well, and next would dangle.
    p->Next = nullptr;
    delete p;
    p = next;
  }
}

namespace {

std::string Cut(std::string text) {
  if (text.size() > kMaxMenuText) text.resize(kMaxMenuText);
  return text;
}

}  // namespace

TMenuItem* NewItem(std::string name, std::string param, std::uint16_t keyCode,
                   std::uint16_t command, std::uint16_t helpCtx, TMenuItem* next) {
  auto* p = new TMenuItem;
  p->Name = Cut(std::move(name));
  p->Param = Cut(std::move(param));
  p->KeyCode = keyCode;
  p->Command = command;
  p->Disabled = !TView::CommandEnabled(command);
  p->HelpCtx = helpCtx;
  p->Next = next;
  return p;
}

TMenuItem* NewSubMenu(std::string name, std::uint16_t helpCtx, TMenu* menu, TMenuItem* next) {
  auto* p = new TMenuItem;
  p->Name = Cut(std::move(name));
  p->HelpCtx = helpCtx;
  p->SubMenu = menu;
  p->Next = next;
  return p;
}

TMenuItem* NewLine(TMenuItem* next) {
  auto* p = new TMenuItem;
  p->Next = next;
  return p;
}

TMenu* NewMenu(TMenuItem* items) { return new TMenu(items); }

bool UpdateMenu(TMenu* menu) {
  if (menu == nullptr) return false;
  bool changed = false;
  for (TMenuItem* p = menu->Items; p != nullptr; p = p->Next) {
    if (p->SubMenu != nullptr) {
      // The call stands before the ||, so a change found earlier does not skip this submenu's
      // update.
      changed = UpdateMenu(p->SubMenu) || changed;
    } else if (p->Command != 0) {
      bool disabled = !TView::CommandEnabled(p->Command);
      changed = changed || disabled != p->Disabled;
      p->Disabled = disabled;
    }
  }
  return changed;
}

char HotLetter(const std::string& name) {
  std::size_t at = name.find('~');
  // A tilde at the very end, or two in a row, marks no letter.
  if (at == std::string::npos || at + 1 >= name.size() || name[at + 1] == '~') return 0;
  // "E~x~it" gives 'X'. The unsigned cast keeps characters above 127 valid for toupper, which is
  // undefined for most negative values.
  return static_cast<char>(std::toupper(static_cast<unsigned char>(name[at + 1])));
}
