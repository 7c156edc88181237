/*
 * Keeps Delta and the scroll bars in step in both directions. A bar's broadcast leads through
 * ScrollDraw to MoveDelta, while ScrollTo and SetLimit set the bars first and then read the offset
 * back from them. Setting a bar can broadcast into HandleEvent midway, so these methods hold
 * DrawLock and draw once at the end.
 */
#include "tv/scroller.h"

#include <algorithm>

#include "tv/scroll_bar.h"

TScroller::TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar)
    : TView(bounds), HScrollBar(hScrollBar), VScrollBar(vScrollBar) {
  Options |= ofSelectable;
  EventMask |= evBroadcast | evMouseWheel;
}

void TScroller::ChangeBounds(const TRect& bounds) {
  // The new size must be in place first, as SetLimit computes the bars' ranges and pages from it.
  SetBounds(bounds);
  ++DrawLock;
  SetLimit(Limit.x, Limit.y);
  --DrawLock;
  // The full redraw below covers any draw noted under the lock.
  DrawFlag = false;
  DrawView();
}

const TPalette& TScroller::GetPalette() const {
  static const TPalette palette("\x06\x07", 2);
  return palette;
}

void TScroller::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (VScrollBar != nullptr && VScrollBar->Wheel(event)) {
    ClearEvent(event);
    return;
  }
  // The null test matters: a missing bar is a null pointer too and would match a message without
  // infoPtr.
  if (event.what == evBroadcast && event.message.command == cmScrollBarChanged &&
      event.message.infoPtr != nullptr &&
      (event.message.infoPtr == HScrollBar || event.message.infoPtr == VScrollBar)) {
    ScrollDraw();
  }
}

void TScroller::MoveDelta(TPoint d) {
  if (d == Delta) return;
  // Keeps the cursor on the same text: at column 10, a Delta.x going from 0 to 4 puts it at column
  // 6.
  SetCursor(Cursor.x + Delta.x - d.x, Cursor.y + Delta.y - d.y);
  Delta = d;
  if (DrawLock != 0)
    DrawFlag = true;
  else
    DrawView();
}

void TScroller::ScrollDraw() { MoveDelta(TargetDelta(Delta)); }

void TScroller::CheckDraw() {
  if (DrawLock == 0 && DrawFlag) {
    DrawFlag = false;
    DrawView();
  }
}

TPoint TScroller::TargetDelta(TPoint wanted) const {
  auto axis = [](const TScrollBar* bar, int value, int limit, int size) {
    // A bar has already clamped its Value. Without one, a limit of 100 and a size of 20 allow
    // 0..80; a limit below the size allows only 0.
    return bar != nullptr ? bar->Value : std::clamp(value, 0, std::max(0, limit - size));
  };
  return {axis(HScrollBar, wanted.x, Limit.x, Size.x), axis(VScrollBar, wanted.y, Limit.y, Size.y)};
}

void TScroller::ScrollTo(int x, int y) {
  ++DrawLock;
  if (HScrollBar != nullptr) HScrollBar->SetValue(x);
  if (VScrollBar != nullptr) VScrollBar->SetValue(y);
  MoveDelta(TargetDelta({x, y}));
  --DrawLock;
  CheckDraw();
}

void TScroller::SetLimit(int x, int y) {
  Limit = {x, y};
  ++DrawLock;
  if (HScrollBar != nullptr)
    HScrollBar->SetParams(HScrollBar->Value, 0, x - Size.x, Size.x - 1, HScrollBar->ArStep);
  if (VScrollBar != nullptr)
    VScrollBar->SetParams(VScrollBar->Value, 0, y - Size.y, Size.y - 1, VScrollBar->ArStep);
  // Needed for an axis without a bar, whose Delta may lie past the new limit.
  MoveDelta(TargetDelta(Delta));
  --DrawLock;
  CheckDraw();
}

void TScroller::ShowBar(TScrollBar* bar) {
  if (bar == nullptr) return;
  if (GetState(sfActive | sfSelected))
    bar->Show();
  else
    bar->Hide();
}

void TScroller::SetState(std::uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & (sfActive | sfSelected)) {
    ShowBar(HScrollBar);
    ShowBar(VScrollBar);
  }
}
