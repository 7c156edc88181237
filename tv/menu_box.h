// TMenuBox: a drop-down menu in a single-line frame with a shadow; key texts
// are right-aligned and entries with a submenu carry an arrow.
#pragma once
#include "tv/menu_view.h"

class TMenuBox : public TMenuView {
 public:
  // The box takes the size its entries need, placed at bounds.a and moved
  // left or up as far as needed to stay inside bounds.
  TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parentMenu);

  void Draw() override;
  TRect GetItemRect(TMenuItem* item) override;
};
