// Menus built from tables: plain entries (an empty name is a separator
// line), check entries prepared for a mark, and TItemChain, which links
// entries front to back and frees a list that was never taken.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/key_codes.h"
#include "tv/check_menu_bar.h"
#include "tv/menu.h"

struct TMenuEntry {
  const char* name;
  const char* param = "";
  std::uint16_t key = 0;
  std::uint16_t command = 0;
  std::uint16_t helpCtx = hcNoContext;
};
inline constexpr TMenuEntry kMenuLine{""};

// Help contexts of the framework's standard editor entries.
enum : std::uint16_t { hcUndo = 0xFF10, hcCut, hcCopy, hcPaste, hcClear };

// The framework's standard entries of an Edit menu.
inline constexpr TMenuEntry kStandardEditEntries[] = {
    {"~U~ndo", "", 0, cmUndo, hcUndo},
    kMenuLine,
    {"Cu~t~", "Shift+Del", platform::kbShiftDel, cmCut, hcCut},
    {"~C~opy", "Ctrl+Ins", platform::kbCtrlIns, cmCopy, hcCopy},
    {"~P~aste", "Shift+Ins", platform::kbShiftIns, cmPaste, hcPaste},
    {"C~l~ear", "Ctrl+Del", platform::kbCtrlDel, cmClear, hcClear},
};

// Any table of entries with these two members makes a check menu.
struct TCheckEntry {
  const char* Text;
  std::uint16_t Command;
};

class TItemChain {
 public:
  TItemChain() = default;
  TItemChain(const TItemChain&) = delete;
  TItemChain& operator=(const TItemChain&) = delete;
  ~TItemChain() { delete head_; }

  void Add(TMenuItem* item) {
    *tail_ = item;
    tail_ = &item->Next;
  }
  void Add(std::span<const TMenuEntry> entries) {
    for (const TMenuEntry& e : entries)
      Add(e.name[0] == '\0' ? NewLine() : NewItem(e.name, e.param, e.key, e.command, e.helpCtx));
  }
  // Check entries; with group, a separator line after every group entries.
  template <class Entries>
  void AddChecks(const Entries& entries, std::size_t group = 0) {
    std::size_t n = 0;
    for (const auto& e : entries) {
      if (group != 0 && n != 0 && n % group == 0) Add(NewLine());
      Add(NewCheckItem(e.Text, "", 0, e.Command, hcNoContext));
      ++n;
    }
  }
  TMenu* TakeMenu() {
    TMenu* menu = NewMenu(head_);
    head_ = nullptr;
    tail_ = &head_;
    return menu;
  }

 private:
  TMenuItem* head_ = nullptr;
  TMenuItem** tail_ = &head_;
};

inline TMenu* MenuOf(std::span<const TMenuEntry> entries) {
  TItemChain items;
  items.Add(entries);
  return items.TakeMenu();
}

template <class Entries>
TMenu* ChecksMenu(const Entries& entries, std::size_t group = 0) {
  TItemChain items;
  items.AddChecks(entries, group);
  return items.TakeMenu();
}

// The framework's standard entries, a line, then "~S~how clipboard" with
// the given command.
inline TMenu* StandardEditMenu(std::uint16_t showClipboard) {
  TItemChain items;
  items.Add(kStandardEditEntries);
  items.Add(NewLine());
  items.Add(NewItem("~S~how clipboard", "", 0, showClipboard, hcNoContext));
  return items.TakeMenu();
}
