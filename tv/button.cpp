/*
 * Draws a push button with its own shadow and turns mouse, key and broadcast events into its
 * command. The input paths meet in Press, which either broadcasts the command to the owner or
 * queues it. State bits and AmDefault choose the colours, so a change to them is followed by a
 * redraw. Buttons pass the default role among themselves by broadcasts through the owner: one that
 * gains focus grabs it, and the bfDefault button takes it back on release.
 */
#include "tv/button.h"

#include <algorithm>

#include "tv/group.h"
#include "tv/hot_key.h"

namespace {

// The button's own shadow: the cell right of the top row, the cells right of
// the other rows and the row below the face.
constexpr std::uint8_t kShadowTop = 0xDC;     // lower half block
constexpr std::uint8_t kShadowSide = 0xDB;    // full block
constexpr std::uint8_t kShadowBottom = 0xDF;  // upper half block

// Markers beside the title when TView::ShowMarkers replaces colours:
// selected, default, other.
constexpr std::uint8_t kMarkers[3][2] = {{0xAF, 0xAE}, {0x1A, 0x1B}, {' ', ' '}};

}  // namespace

TButton::TButton(const TRect& bounds, std::string title, std::uint16_t command, std::uint8_t flags)
    : TView(bounds),
      Title(std::move(title)),
      Command(command),
      Flags(flags),
      AmDefault((flags & bfDefault) != 0) {
  // Pre- and post-processing let the button see keys while another view has the focus, which its
  // hot key needs; broadcasts must be enabled for FollowBroadcast.
  Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  EventMask |= evBroadcast;
  if (!CommandEnabled(command)) State |= sfDisabled;
}

const TPalette& TButton::GetPalette() const {
  static const TPalette p("\x0A\x0B\x0C\x0D\x0E\x0E\x0E\x0F", 8);
  return p;
}

// The order of the tests sets the priority: disabled, then selected, then default. The low byte
// colours the plain title and the high byte the hot letter; the disabled pair uses entry 4 for
// both, so no letter stands out.
std::uint16_t TButton::FaceColors() const {
  if (State & sfDisabled) return GetColor(0x0404);
  if ((State & sfActive) && (State & sfSelected)) return GetColor(0x0703);
  if ((State & sfActive) && AmDefault) return GetColor(0x0602);
  return GetColor(0x0501);
}

void TButton::Draw() { DrawState(false); }

void TButton::DrawState(bool down) {
  std::uint16_t face = FaceColors();
  auto shadow = static_cast<std::uint8_t>(GetColor(8));
  int s = Size.x - 1;
  int titleRow = Size.y / 2 - 1;
  bool markers = ShowMarkers && !down;
  int mark = (State & sfSelected) ? 0 : AmDefault ? 1 : 2;
  TDrawBuffer b;
  for (int y = 0; y + 1 < Size.y; ++y) {
    b.MoveChar(0, ' ', static_cast<std::uint8_t>(face), Size.x);
    b.PutAttribute(0, shadow);
    if (down) b.PutAttribute(1, shadow);
    if (y == titleRow) {
      // Centres the title: with Size.x 10 and a shown length of 2, s is 9 and l is (9 - 2 - 1) / 2
      // = 3, so the title starts in column 4, or 5 when pressed.
      int l = (Flags & bfLeftJust) ? 1 : std::max(1, (s - CStrLen(Title) - 1) / 2);
      b.MoveCStr((down ? 2 : 1) + l, Title, face);
    }
    if (!down) {
      b.PutAttribute(s, shadow);
      b.PutChar(s, markers ? ' ' : y == 0 ? kShadowTop : kShadowSide);
    }
    if (markers) {
      b.PutChar(1, '[');
      b.PutChar(s - 1, ']');
      if (y == titleRow) {
        b.PutChar(0, kMarkers[mark][0]);
        b.PutChar(s, kMarkers[mark][1]);
      }
    }
    WriteLine(0, y, Size.x, 1, b);
  }
  b.MoveChar(0, ' ', shadow, 2);
  b.MoveChar(2, down || markers ? ' ' : kShadowBottom, shadow, s - 1);
  WriteLine(0, Size.y - 1, Size.x, 1, b);
}

void TButton::HandleEvent(TEvent& event) {
  // The face, without the shadow column on the left, the shadow on the right
  // and the shadow row below.
  TRect face = GetExtent();
  face.a.x++;
  face.b.x--;
  face.b.y--;
  // Must come before the base handler, or a click on the shadow could still select the button.
  if (event.what == evMouseDown && !face.Contains(MakeLocal(event.mouse.where))) ClearEvent(event);
  // Without bfGrabFocus the base handler is skipped, so a click presses the button but leaves the
  // focus where it was.
  if (Flags & bfGrabFocus) TView::HandleEvent(event);
  bool enabled = (State & sfDisabled) == 0;
  switch (event.what) {
    case evMouseDown:
      if (enabled) TrackMouse(event);
      ClearEvent(event);
      break;
    case evKeyDown:
      if (enabled && (HotKeyPressed(*this, event.keyDown, Title) ||
                      ((State & sfFocused) && event.keyDown.charCode() == ' '))) {
        Press();
        ClearEvent(event);
      }
      break;
    case evBroadcast:
      FollowBroadcast(event);
      break;
    default:
      break;
  }
}

// Follows the mouse until release and redraws only when it crosses the edge of the face. Dragging
// out raises the button again, and releasing there sends nothing.
void TButton::TrackMouse(TEvent& event) {
  // Pressed in, the face reaches one column further right.
  TRect area = GetExtent();
  area.a.x++;
  area.b.y--;
  bool down = false;
  do {
    bool inside = area.Contains(MakeLocal(event.mouse.where));
    if (inside != down) {
      down = inside;
      DrawState(down);
    }
  } while (MouseEvent(event, evMouseMove));
  if (down) {
    Press();
    DrawState(false);
  }
}

void TButton::FollowBroadcast(TEvent& event) {
  switch (event.message.command) {
    case cmDefault:
      if (AmDefault && (State & sfDisabled) == 0) {
        Press();
        ClearEvent(event);
      }
      break;
    case cmGrabDefault:
    case cmReleaseDefault:
      // Only the bfDefault button reacts: it gives up the role on a grab and regains it on a
      // release.
      if (Flags & bfDefault) {
        AmDefault = event.message.command == cmReleaseDefault;
        DrawView();
      }
      break;
    case cmCommandSetChanged: {
      bool disabled = !CommandEnabled(Command);
      if (disabled != GetState(sfDisabled)) {
        SetState(sfDisabled, disabled);
        DrawView();
      }
      break;
    }
    default:
      break;
  }
}

void TButton::MakeDefault(bool enable) {
  if (Flags & bfDefault) return;
  // The sender receives this broadcast too, but ignores it for lack of bfDefault, so setting
  // AmDefault afterwards is not undone.
  Message(Owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
  AmDefault = enable;
  DrawView();
}

void TButton::Press() {
  // Goes out before the command, so that histories are recorded before a handler can close the
  // dialog.
  Message(Owner, evBroadcast, cmRecordHistory, nullptr);
  if (Flags & bfBroadcast)
    Message(Owner, evBroadcast, Command, this);
  else
    PutEvent(MakeCommandEvent(evCommand, Command, this));
}

void TButton::SetState(std::uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & (sfSelected | sfActive)) DrawView();
  if (state & sfFocused) MakeDefault(enable);
}
