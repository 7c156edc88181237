/*
 * Draws a column of check boxes and turns clicks and keys into changes of its bit set. HandleEvent
 * finds the item, MoveSel and Toggle change Sel and Value and redraw at once, and Draw shows the
 * state from those two fields.
 */
#include "tv/editor_options.h"

#include <algorithm>

#include "tv/group.h"
#include "tv/hot_key.h"

namespace {

constexpr const char* kBox = " [ ] ";
constexpr int kMarkColumn = 2;
constexpr int kTextColumn = 5;
constexpr std::uint8_t kMark = 'X';

}  // namespace

TSearchOptions::TSearchOptions(const TRect& bounds, std::vector<std::string> items)
    : TView(bounds), Items(std::move(items)) {
  // Pre- and post-processing let the hot keys work while another view has the focus; ofFirstClick
  // lets the click that selects the view toggle an item too.
  Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  ShowCursor();
  SetCursor(kMarkColumn, 0);
}

const TPalette& TSearchOptions::GetPalette() const {
  static const TPalette p("\x10\x11\x12\x12", 4);
  return p;
}

void TSearchOptions::Draw() {
  // The low byte picks the palette entry for the text, the high byte the one for the hot letter.
  std::uint16_t normal = GetColor(0x0301);
  std::uint16_t selected = GetColor(0x0402);
  for (int y = 0; y < Size.y; ++y) {
    TDrawBuffer b;
    bool focused = y == Sel && (State & sfFocused);
    std::uint16_t color = focused ? selected : normal;
    b.MoveChar(0, ' ', static_cast<std::uint8_t>(color), Size.x);
    if (y < Count()) {
      b.MoveStr(0, kBox, static_cast<std::uint8_t>(color));
      if (Checked(y)) b.PutChar(kMarkColumn, kMark);
      b.MoveCStr(kTextColumn, Items[static_cast<std::size_t>(y)], color);
    }
    WriteLine(0, y, Size.x, 1, b);
  }
  SetCursor(kMarkColumn, Sel);
}

void TSearchOptions::SetState(std::uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & (sfSelected | sfActive | sfFocused)) DrawView();
}

void TSearchOptions::Toggle(int item) {
  if (item < 0 || item >= Count()) return;
  // XOR flips the item's bit alone: Value 5 with item 1 becomes 7, and 5 again the next time.
  Value = static_cast<std::uint16_t>(Value ^ (1U << item));
  DrawView();
}

void TSearchOptions::MoveSel(int item) {
  // Movement stops at the ends. The inner max gives an empty list the range 0..0, since std::clamp
  // needs its low bound not above its high one.
  Sel = std::clamp(item, 0, std::max(Count() - 1, 0));
  DrawView();
}

void TSearchOptions::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what == evMouseDown) {
    int item = MakeLocal(event.mouse.where).y;
    if (item >= 0 && item < Count()) {
      MoveSel(item);
      Toggle(item);
    }
    ClearEvent(event);
    return;
  }
  if (event.what != evKeyDown) return;
  bool focused = (State & sfFocused) != 0;
  for (int i = 0; i < Count(); ++i) {
    if (HotKeyPressed(*this, event.keyDown, Items[static_cast<std::size_t>(i)])) {
      if (Owner != nullptr) Owner->Focus(this);
      MoveSel(i);
      Toggle(i);
      ClearEvent(event);
      return;
    }
  }
  // Keys also arrive here in the other phases, when Up, Down and Space belong to the focused view.
  if (!focused || Owner == nullptr || Owner->Phase != TPhase::phFocused) return;
  switch (event.keyDown.keyCode) {
    case kbUp:
      MoveSel(Sel - 1);
      break;
    case kbDown:
      MoveSel(Sel + 1);
      break;
    case kbSpace:
      Toggle(Sel);
      break;
    default:
      return;
  }
  ClearEvent(event);
}
