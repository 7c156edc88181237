// TMenuBar: the menu in the top row of the screen; its entries open their
// drop-down boxes or, without a submenu, issue their command directly.
#pragma once
#include "tv/menu_view.h"

class TMenuBar : public TMenuView {
 public:
  // Takes ownership of menu.
  TMenuBar(const TRect& bounds, TMenu* menu);
  ~TMenuBar() override;

  void Draw() override;
  TRect GetItemRect(TMenuItem* item) override;
};
