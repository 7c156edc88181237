// Moving and resizing a view by mouse or keyboard, within limits.
#include <algorithm>

#include "tv/view.h"

namespace {

void MoveGrow(TView& v, TPoint p, TPoint s, const TRect& limits, TPoint minSize, TPoint maxSize,
              std::uint8_t mode) {
  // The size is settled first because the origin limits below depend on it. std::clamp needs its
  // low bound not above its high one; the inner max ensures that, so minSize wins over a smaller
  // maxSize.
  s.x = std::clamp(s.x, minSize.x, std::max(minSize.x, maxSize.x));
  s.y = std::clamp(s.y, minSize.y, std::max(minSize.y, maxSize.y));
  // Keeps at least one column inside the limits: for limits 0 to 80 and width 10, p.x stays within
  // -9 to 79.
  p.x = std::min(std::max(p.x, limits.a.x - s.x + 1), limits.b.x - 1);
  p.y = std::min(std::max(p.y, limits.a.y - s.y + 1), limits.b.y - 1);
  if (mode & dmLimitLoX) p.x = std::max(p.x, limits.a.x);
  if (mode & dmLimitLoY) p.y = std::max(p.y, limits.a.y);
  // Applied after the low limits, so the high side wins when both are set and the view is too
  // large: width 90 in 0 to 80 gives p.x = -10.
  if (mode & dmLimitHiX) p.x = std::min(p.x, limits.b.x - s.x);
  if (mode & dmLimitHiY) p.y = std::min(p.y, limits.b.y - s.y);
  TRect r(p, p + s);
  v.Locate(r);
}

// One keyboard step: the new origin and size for a key, or false to end.
bool KeyStep(const TEvent& e, std::uint8_t mode, const TRect& limits, TPoint& p, TPoint& s) {
  bool shift = (e.keyDown.controlKeyState & (platform::kbLeftShift | platform::kbRightShift)) != 0;
  bool grow = shift ? (mode & dmDragGrow) != 0 : false;
  bool move = !shift && (mode & dmDragMove) != 0;
  switch (e.keyDown.keyCode) {
    case platform::kbLeft:
      if (grow)
        --s.x;
      else if (move)
        --p.x;
      break;
    case platform::kbRight:
      if (grow)
        ++s.x;
      else if (move)
        ++p.x;
      break;
    case platform::kbUp:
      if (grow)
        --s.y;
      else if (move)
        --p.y;
      break;
    case platform::kbDown:
      if (grow)
        ++s.y;
      else if (move)
        ++p.y;
      break;
    case platform::kbCtrlLeft:
      // This key and those below move the view even with Shift held.
      if (mode & dmDragMove) p.x -= 8;
      break;
    case platform::kbCtrlRight:
      if (mode & dmDragMove) p.x += 8;
      break;
    case platform::kbHome:
      if (mode & dmDragMove) p.x = limits.a.x;
      break;
    case platform::kbEnd:
      if (mode & dmDragMove) p.x = limits.b.x - s.x;
      break;
    case platform::kbPgUp:
      if (mode & dmDragMove) p.y = limits.a.y;
      break;
    case platform::kbPgDn:
      if (mode & dmDragMove) p.y = limits.b.y - s.y;
      break;
    default:
      return false;
  }
  return true;
}

}  // namespace

void TView::DragView(TEvent& event, std::uint8_t mode, TRect limits, TPoint minSize,
                     TPoint maxSize) {
  SetState(sfDragging, true);
  if (event.what == evMouseDown) {
    bool moving = (mode & dmDragMove) != 0;
    // The fixed distance from the mouse to the dragged corner, so the view does not jump to the
    // pointer. Origin x 10 and mouse x 13 give -3; a mouse at 20 then puts the origin at 17.
    TPoint offset = (moving ? Origin : Size) - event.mouse.where;
    do {
      TPoint at = event.mouse.where + offset;
      if (moving)
        MoveGrow(*this, at, Size, limits, minSize, maxSize, mode);
      else
        MoveGrow(*this, Origin, at, limits, minSize, maxSize, mode);
    } while (MouseEvent(event, evMouseMove));
  } else {
    TRect saved = GetBounds();
    for (;;) {
      KeyEvent(event);
      // Read afresh for each key, so a step starts from the limited position and excess movement
      // does not pile up.
      TPoint p = Origin, s = Size;
      if (event.keyDown.keyCode == platform::kbEnter) break;
      if (event.keyDown.keyCode == platform::kbEsc) {
        Locate(saved);
        break;
      }
      // A key that KeyStep does not know moves nothing, and the loop waits for the next one.
      if (KeyStep(event, mode, limits, p, s)) MoveGrow(*this, p, s, limits, minSize, maxSize, mode);
    }
  }
  SetState(sfDragging, false);
}
