#include "tv/menu_bar.h"

TMenuBar::TMenuBar(const TRect& bounds, TMenu* menu) : TMenuView(bounds, menu, nullptr) {
  GrowMode = gfGrowHiX;
  Options |= ofPreProcess;
}

TMenuBar::~TMenuBar() { delete Menu; }

// Entries sit side by side from column 1, each " name " wide; an entry that
// does not fit in the row is not drawn.
void TMenuBar::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, ' ', static_cast<std::uint8_t>(GetColor(0x0301)), Size.x);
  int x = 1;
  for (const TMenuItem* p = Menu != nullptr ? Menu->Items : nullptr; p != nullptr; p = p->Next) {
    if (p->IsSeparator()) continue;
    int width = CStrLen(p->Name) + 2;
    if (x + width > Size.x) break;
    x += MoveMenuLabel(b, x, p->Name, EntryColors(*p));
  }
  WriteLine(0, 0, Size.x, 1, b);
}

TRect TMenuBar::GetItemRect(TMenuItem* item) {
  TRect r(1, 0, 1, 1);
  for (const TMenuItem* p = Menu != nullptr ? Menu->Items : nullptr; p != nullptr; p = p->Next) {
    r.a.x = r.b.x;
    if (!p->IsSeparator()) r.b.x += CStrLen(p->Name) + 2;
    if (p == item) return r;
  }
  return TRect(0, 0, 0, 0);
}
