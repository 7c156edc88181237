// TCheckMenuBar: the menu bar whose entries can carry a check mark in their
// first column; radio groups and self-toggling entries are made of them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tv/menu_bar.h"

// The mark (FBh, a check mark in CP437) and the unmarked form, both CheckLen wide.
inline constexpr std::string_view CheckMark = "\xFB";
inline constexpr std::size_t CheckLen = 1;
inline constexpr std::string_view CheckBlank = " ";

// Like NewItem, with name prepared for a mark: CheckBlank is put in front
// unless it already begins with CheckMark, and one blank is put after the
// mark column unless a blank is there. Names are cut to kMaxMenuText.
TMenuItem* NewCheckItem(std::string name, std::string param, std::uint16_t keyCode,
                        std::uint16_t command, std::uint16_t helpCtx, TMenuItem* next = nullptr);

// Commands of self-toggling check entries.
constexpr std::uint16_t kCheckToggleFirst = 10000;
constexpr std::uint16_t kCheckToggleLast = 11000;

class TCheckMenuBar : public TMenuBar {
 public:
  using TMenuBar::TMenuBar;
  using TMenuView::FindItem;

  // The first enabled entry issuing command, depth first in menu order
  // (submenus are searched where they stand); separators never match.
  static TMenuItem* FindItem(TMenu* menu, std::uint16_t command);
  // True when the entry of command begins with CheckMark.
  bool IsChecked(std::uint16_t command) const;
  // Mark or unmark the entry of command; nothing without an enabled entry.
  void SetCheck(std::uint16_t command);
  void ClearCheck(std::uint16_t command);
  void ToggleCheck(std::uint16_t command);
  // A command in kCheckToggleFirst..kCheckToggleLast toggles its own entry's
  // mark; then the menu bar's handling. The bar sees every command first
  // (pre-process), so such an entry flips each time it is chosen.
  void HandleEvent(TEvent& event) override;

 private:
  void Mark(std::uint16_t command, std::string_view mark);
};
