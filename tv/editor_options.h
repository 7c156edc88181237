// TSearchOptions: the column of check boxes of the find and replace dialogs,
// one "~x~" item a row; bit i of Value is item i.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tv/view.h"

class TSearchOptions : public TView {
 public:
  TSearchOptions(const TRect& bounds, std::vector<std::string> items);

  // Rows " [X] Item": the focused row in the selected colours.
  void Draw() override;
  // Palette (the dialog's cluster entries): 1 normal, 2 selected, 3 normal
  // and 4 selected hot letter.
  const TPalette& GetPalette() const override;
  // A click or Space toggles an item, Up and Down move between them, an
  // item's hot key focuses the column and toggles it.
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t state, bool enable) override;
  void Toggle(int item);
  bool Checked(int item) const { return (Value >> item) & 1U; }

  std::vector<std::string> Items;
  std::uint16_t Value = 0;
  int Sel = 0;

 private:
  int Count() const { return static_cast<int>(Items.size()); }
  void MoveSel(int item);
};
