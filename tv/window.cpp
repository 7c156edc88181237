#include "tv/window.h"

#include "tv/frame.h"
#include "tv/scroll_bar.h"

TWindow::TWindow(const TRect& bounds, std::string title, std::int16_t number)
    : TGroup(bounds), ZoomRect(GetBounds()), Number(number), Title(std::move(title)) {
  State |= sfShadow;
  Options |= ofSelectable | ofTopSelect;
  GrowMode = gfGrowAll | gfGrowRel;
  // In a constructor this call runs TWindow's own InitFrame, even when a derived class is being
  // built. A null result leaves the window without a frame.
  Frame = InitFrame(GetExtent());
  if (Frame != nullptr) Insert(Frame);
}

TWindow::~TWindow() {
  // Leaving the group here, while this is still a window, gives up the
  // selection through TWindow::SetState, so the window commands follow.
  if (Owner != nullptr) Owner->Remove(this);
}

TFrame* TWindow::InitFrame(const TRect& bounds) { return new TFrame(bounds); }

void TWindow::Close() {
  // The window deletes itself, so it must come from new, and callers must not touch it after a
  // successful Close.
  if (Valid(cmClose)) delete this;
}

const TPalette& TWindow::GetPalette() const {
  static const TPalette palettes[] = {
      TPalette("\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F", 8),
      TPalette("\x10\x11\x12\x13\x14\x15\x16\x17", 8),
      TPalette("\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F", 8),
  };
  return palettes[Palette >= 0 && Palette <= 2 ? Palette : 0];
}

const std::string& TWindow::GetTitle(int) const { return Title; }

void TWindow::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  if (event.what == evCommand) {
    switch (event.message.command) {
      case cmResize:
        if (Flags & (wfMove | wfGrow)) {
          TRect limits = Owner->GetExtent();
          TPoint min, max;
          SizeLimits(min, max);
          DragView(event, static_cast<std::uint8_t>(DragMode | (Flags & (wfMove | wfGrow))), limits,
                   min, max);
          ClearEvent(event);
        }
        break;
      case cmClose:
        if ((Flags & wfClose) &&
            (event.message.infoPtr == nullptr || event.message.infoPtr == this)) {
          ClearEvent(event);
          if (State & sfModal) {
            PutEvent(MakeCommandEvent(evCommand, cmCancel));
          } else {
            Close();
          }
        }
        break;
      case cmZoom:
        if ((Flags & wfZoom) &&
            (event.message.infoPtr == nullptr || event.message.infoPtr == this)) {
          Zoom();
          ClearEvent(event);
        }
        break;
      default:
        break;
    }
  } else if (event.what == evKeyDown) {
    if (event.keyDown.keyCode == kbTab || event.keyDown.keyCode == kbShiftTab) {
      FocusNext(event.keyDown.keyCode == kbTab);
      ClearEvent(event);
    }
  } else if (event.what == evBroadcast && event.message.command == cmSelectWindowNum &&
             event.message.infoLong == Number && (Options & ofSelectable)) {
    Select();
    ClearEvent(event);
  }
}

void TWindow::SetState(std::uint16_t state, bool enable) {
  TGroup::SetState(state, enable);
  if (state & sfSelected) {
    SetState(sfActive, enable);
    TCommandSet windowCommands;
    windowCommands.Enable(cmNext);
    windowCommands.Enable(cmPrev);
    if (Flags & (wfGrow | wfMove)) windowCommands.Enable(cmResize);
    if (Flags & wfClose) windowCommands.Enable(cmClose);
    if (Flags & wfZoom) windowCommands.Enable(cmZoom);
    if (enable)
      EnableCommands(windowCommands);
    else
      DisableCommands(windowCommands);
  }
}

void TWindow::SizeLimits(TPoint& min, TPoint& max) {
  TView::SizeLimits(min, max);
  // The minimum is replaced, while the owner's size remains the maximum.
  min = kMinWinSize;
}

void TWindow::Zoom() {
  TPoint min, max;
  SizeLimits(min, max);
  // The size alone decides the direction. In an owner of 80 by 25, a window at (10, 5)-(50, 20) is
  // remembered and grows to (0, 0)-(80, 25); the next call puts it back.
  if (Size != max) {
    ZoomRect = GetBounds();
    TRect r(0, 0, max.x, max.y);
    Locate(r);
  } else {
    TRect r = ZoomRect;
    Locate(r);
  }
}

TScrollBar* TWindow::StandardScrollBar(std::uint16_t options) {
  TRect r = GetExtent();
  if (options & sbVertical)
    r = TRect(r.b.x - 1, r.a.y + 1, r.b.x, r.b.y - 1);
  else
    r = TRect(r.a.x + 2, r.b.y - 1, r.b.x - 2, r.b.y);
  auto* bar = new TScrollBar(r);
  Insert(bar);
  if (options & sbHandleKeyboard) bar->Options |= ofPostProcess;
  return bar;
}
