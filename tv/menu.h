// Menu data: the entries of a menu bar or drop-down box as linked lists, and
// the builders that put them together (NewItem, NewSubMenu, NewLine, NewMenu).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "tv/commands.h"

struct TMenu;

// One menu entry. An empty Name with Command 0 is a separator line; a non-null
// SubMenu makes the entry open that menu. The entry owns SubMenu and the rest
// of the list after it (Next).
struct TMenuItem {
  TMenuItem() = default;
  ~TMenuItem();
  TMenuItem(const TMenuItem&) = delete;
  TMenuItem& operator=(const TMenuItem&) = delete;

  bool IsSeparator() const { return Name.empty(); }

  std::string Name;  // "~x~" marks the hot letter
  std::uint16_t Command = 0;
  bool Disabled = false;
  std::uint16_t KeyCode = 0;  // key that issues Command from anywhere; 0: none
  std::uint16_t HelpCtx = hcNoContext;
  std::string Param;  // key text shown at the right, e.g. "F3"
  TMenu* SubMenu = nullptr;
  TMenuItem* Next = nullptr;
};

// A list of entries and the one highlighted when the menu opens. It owns Items.
struct TMenu {
  explicit TMenu(TMenuItem* items = nullptr) : Items(items), Default(items) {}
  ~TMenu() { delete Items; }
  TMenu(const TMenu&) = delete;
  TMenu& operator=(const TMenu&) = delete;

  TMenuItem* Items;
  TMenuItem* Default;
};

// Longest name or key text a builder keeps; longer ones are cut.
constexpr std::size_t kMaxMenuText = 31;

// An entry issuing command; it starts disabled when the command is.
TMenuItem* NewItem(std::string name, std::string param, std::uint16_t keyCode,
                   std::uint16_t command, std::uint16_t helpCtx, TMenuItem* next = nullptr);
// An entry opening menu (which it takes over).
TMenuItem* NewSubMenu(std::string name, std::uint16_t helpCtx, TMenu* menu,
                      TMenuItem* next = nullptr);
TMenuItem* NewLine(TMenuItem* next = nullptr);
TMenu* NewMenu(TMenuItem* items);

// Follows every entry of menu and its submenus: the Disabled flag of each
// command entry becomes "its command is disabled". True when any changed.
bool UpdateMenu(TMenu* menu);
// The hot letter of a "~x~" name in upper case, or 0.
char HotLetter(const std::string& name);
