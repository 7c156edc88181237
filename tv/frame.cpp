/*
 * Draws a window's border and turns mouse presses on it into commands or drags. Draw builds the
 * top, middle and bottom rows from the owner's flags and the frame's active and dragging state.
 * HandleEvent tests the same columns in which Draw puts the icons, so the two must change
 * together. Icon clicks are queued as commands for the window, while moves and resizes run at once
 * through DragWindow. The owner is cast to TWindow, so a frame belongs only in one.
 */
#include "tv/frame.h"

#include <algorithm>

#include "tv/group.h"
#include "tv/window.h"

namespace {

// Frame characters: corners, horizontal and vertical lines.
struct FrameChars {
  std::uint8_t topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;
};
constexpr FrameChars kPassive{0xDA, 0xC4, 0xBF, 0xB3, 0xC0, 0xD9};
constexpr FrameChars kActive{0xC9, 0xCD, 0xBB, 0xBA, 0xC8, 0xBC};

// The tildes switch the colour and take no cell, so each icon is three cells wide, the width
// trackIcon tests.
constexpr char kCloseIcon[] = "[~\xFE~]";
constexpr char kZoomIcon[] = "[~\x18~]";
constexpr char kUnZoomIcon[] = "[~\x12~]";

}  // namespace

TFrame::TFrame(const TRect& bounds) : TView(bounds) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  EventMask |= evBroadcast;
}

const TPalette& TFrame::GetPalette() const {
  static const TPalette p("\x01\x01\x02\x02\x03", 5);
  return p;
}

void TFrame::Draw() {
  auto* w = static_cast<TWindow*>(Owner);
  bool active = (State & sfActive) != 0;
  bool dragging = (State & sfDragging) != 0;
  // Two palette numbers in one: the low byte colours the lines, the high byte the part of an icon
  // between tildes. Dragging takes precedence over active.
  std::uint16_t cFrame = dragging ? 0x0505 : active ? 0x0503 : 0x0101;
  std::uint16_t cTitle = dragging ? 0x0005 : active ? 0x0004 : 0x0002;
  std::uint16_t frameColor = GetColor(cFrame);
  std::uint8_t frameAttr = static_cast<std::uint8_t>(frameColor & 0xFF);
  const FrameChars& c = active && !dragging ? kActive : kPassive;
  int width = Size.x;

  TDrawBuffer b;
  b.MoveChar(0, c.horizontal, frameAttr, width);
  b.PutChar(0, c.topLeft);
  b.PutChar(width - 1, c.topRight);
  if (w != nullptr) {
    int zoomAt = width - 5;
    int numberRoom = width - 10;
    if (w->Number != wnNoNumber && w->Number < 10) {
      int at = (w->Flags & wfZoom) ? width - 7 : width - 3;
      b.PutChar(at, static_cast<std::uint8_t>('0' + w->Number));
      numberRoom = at - 1;
    }
    const std::string& title = w->GetTitle(width - 10);
    // The clamp covers narrow windows: width 12 without a number gives numberRoom 2, and 2 - 6 is
    // negative, so len is 0 and no title is drawn.
    int len = std::min(static_cast<int>(title.size()), std::max(0, numberRoom - 6));
    if (len > 0) {
      // In a width of 40 a title of 3 characters starts at column 18, with blanks in 17 and 21 to
      // part it from the line.
      int at = (width - len) / 2;
      b.MoveChar(at - 1, ' ', static_cast<std::uint8_t>(GetColor(cTitle)), len + 2);
      b.MoveStr(at, std::string_view(title).substr(0, static_cast<size_t>(len)),
                static_cast<std::uint8_t>(GetColor(cTitle)));
    }
    if (active && !dragging) {
      if (w->Flags & wfClose) b.MoveCStr(2, kCloseIcon, frameColor);
      if (w->Flags & wfZoom) {
        TPoint min, max;
        w->SizeLimits(min, max);
        b.MoveCStr(zoomAt, w->Size == max ? kUnZoomIcon : kZoomIcon, frameColor);
      }
    }
  }
  WriteLine(0, 0, width, 1, b);

  TDrawBuffer side;
  side.MoveChar(0, ' ', frameAttr, width);
  side.PutChar(0, c.vertical);
  side.PutChar(width - 1, c.vertical);
  // The interior is cleared too: the window's views draw over it.
  WriteLine(0, 1, width, Size.y - 2, side);

  TDrawBuffer bottom;
  bottom.MoveChar(0, c.horizontal, frameAttr, width);
  bottom.PutChar(0, c.bottomLeft);
  bottom.PutChar(width - 1, c.bottomRight);
  if (active && !dragging && w != nullptr && (w->Flags & wfGrow)) {
    bottom.MoveCStr(width - 2, "~\xC4\xD9~", frameColor);
  }
  WriteLine(0, Size.y - 1, width, 1, bottom);
}

void TFrame::SetState(std::uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & (sfActive | sfDragging)) DrawView();
}

void TFrame::DragWindow(TEvent& event, std::uint8_t mode) {
  TRect limits = Owner->Owner->GetExtent();
  TPoint min, max;
  Owner->SizeLimits(min, max);
  // The window's own DragMode bits stay in force; mode only adds whether to move or to grow.
  Owner->DragView(event, static_cast<std::uint8_t>(Owner->DragMode | mode), limits, min, max);
  ClearEvent(event);
}

void TFrame::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what != evMouseDown || Owner == nullptr) return;
  auto* w = static_cast<TWindow*>(Owner);
  TPoint mouse = MakeLocal(event.mouse.where);
  // Follows the mouse until something other than a move or repeat arrives, normally the release,
  // and queues the command only if the mouse is then on the icon. Sliding off first cancels the
  // click.
  auto trackIcon = [&](int at, std::uint16_t command) {
    TEvent e = event;
    do {
      mouse = MakeLocal(e.mouse.where);
    } while (MouseEvent(e, evMouseMove | evMouseAuto));
    mouse = MakeLocal(e.mouse.where);
    if (mouse.y == 0 && mouse.x >= at && mouse.x < at + 3) {
      PutEvent(MakeCommandEvent(evCommand, command, Owner));
    }
    ClearEvent(event);
  };
  if (mouse.y == 0) {
    if ((State & sfActive) && (w->Flags & wfClose) && mouse.x >= 2 && mouse.x <= 4) {
      trackIcon(2, cmClose);
      return;
    }
    // In a width of 40 the icon covers columns 35 to 37. A double click zooms from any column the
    // close icon has not taken, without waiting for the release.
    if ((State & sfActive) && (w->Flags & wfZoom) &&
        ((mouse.x >= Size.x - 5 && mouse.x <= Size.x - 3) ||
         (event.mouse.eventFlags & meDoubleClick))) {
      if (event.mouse.eventFlags & meDoubleClick) {
        PutEvent(MakeCommandEvent(evCommand, cmZoom, Owner));
        ClearEvent(event);
      } else {
        trackIcon(Size.x - 5, cmZoom);
      }
      return;
    }
    if (w->Flags & wfMove) DragWindow(event, dmDragMove);
    return;
  }
  // Matches the two corner cells that Draw highlights in the bottom row of an active window.
  if ((State & sfActive) && mouse.x >= Size.x - 2 && mouse.y >= Size.y - 1 && (w->Flags & wfGrow)) {
    DragWindow(event, dmDragGrow);
  }
}
