#include "tv/menu_box.h"

#include <algorithm>

namespace {

// The frame's rows: corners or tees at both ends of a horizontal line, or
// the sides of an entry row. Each box row has one blank column outside the frame.
struct FrameRow {
  std::uint8_t left, fill, right;
};
constexpr FrameRow kTop{0xDA, 0xC4, 0xBF};
constexpr FrameRow kBottom{0xC0, 0xC4, 0xD9};
constexpr FrameRow kEntry{0xB3, ' ', 0xB3};
constexpr FrameRow kSeparator{0xC3, 0xC4, 0xB4};

constexpr std::uint8_t kSubMenuMark = 0x10;
// Blank, frame and blank on each side of an entry's text.
constexpr int kSideWidth = 3;

// Width of the box an entry needs: its text, the key text or submenu mark.
int EntryWidth(const TMenuItem& p) {
  int w = CStrLen(p.Name) + 2 * kSideWidth;
  if (p.SubMenu != nullptr) return w + 3;
  return p.Param.empty() ? w : w + static_cast<int>(p.Param.size()) + 2;
}

TRect BoxRect(const TRect& bounds, const TMenu* menu) {
  int w = 10, h = 2;
  for (const TMenuItem* p = menu != nullptr ? menu->Items : nullptr; p != nullptr; p = p->Next) {
    if (!p->IsSeparator()) w = std::max(w, EntryWidth(*p));
    ++h;
  }
  TRect r = bounds;
  if (r.a.x + w < r.b.x)
    r.b.x = r.a.x + w;
  else
    r.a.x = r.b.x - w;
  if (r.a.y + h < r.b.y)
    r.b.y = r.a.y + h;
  else
    r.a.y = r.b.y - h;
  return r;
}

void MoveFrameRow(TDrawBuffer& b, int width, const FrameRow& row, std::uint8_t frame,
                  std::uint8_t fill) {
  b.MoveChar(0, ' ', frame, width);
  b.PutChar(1, row.left);
  b.MoveChar(2, row.fill, fill, width - 4);
  b.PutChar(width - 2, row.right);
}

}  // namespace

TMenuBox::TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parentMenu)
    : TMenuView(BoxRect(bounds, menu), menu, parentMenu) {
  State |= sfShadow;
  Options |= ofPreProcess;
}

void TMenuBox::Draw() {
  auto frame = static_cast<std::uint8_t>(GetColor(0x0301));
  TDrawBuffer b;
  int y = 0;
  MoveFrameRow(b, Size.x, kTop, frame, frame);
  WriteLine(0, y++, Size.x, 1, b);
  for (const TMenuItem* p = Menu != nullptr ? Menu->Items : nullptr; p != nullptr; p = p->Next) {
    if (p->IsSeparator()) {
      MoveFrameRow(b, Size.x, kSeparator, frame, frame);
    } else {
      std::uint16_t colors = EntryColors(*p);
      MoveFrameRow(b, Size.x, kEntry, frame, static_cast<std::uint8_t>(colors));
      b.MoveCStr(kSideWidth, p->Name, colors);
      if (p->SubMenu != nullptr) {
        b.PutChar(Size.x - kSideWidth - 1, kSubMenuMark);
      } else if (!p->Param.empty()) {
        int x = Size.x - kSideWidth - static_cast<int>(p->Param.size());
        b.MoveStr(x, p->Param, static_cast<std::uint8_t>(colors));
      }
    }
    WriteLine(0, y++, Size.x, 1, b);
  }
  MoveFrameRow(b, Size.x, kBottom, frame, frame);
  WriteLine(0, y, Size.x, 1, b);
}

TRect TMenuBox::GetItemRect(TMenuItem* item) {
  int y = 1;
  const TMenuItem* p = Menu != nullptr ? Menu->Items : nullptr;
  for (; p != nullptr && p != item; p = p->Next) ++y;
  return TRect(2, y, Size.x - 2, y + 1);
}
