/*
 * Turns clicks, wheel notches and keys into a new value and draws the bar from that value. Value
 * changes go through SetParams, which clamps, stores, redraws and then broadcasts, so the setters,
 * the wheel, the keys and the drag share one path. The thumb's cell is not stored: ThumbPos works
 * it out from Value for drawing and hit testing alike. Mouse presses run their own loops until the
 * button is let go.
 */
#include "tv/scroll_bar.h"

#include <algorithm>

#include "tv/group.h"

using namespace platform;

namespace {

constexpr std::array<std::uint8_t, 5> kVerticalChars = {0x1E, 0x1F, 0xB1, 0xFE, 0xB2};
constexpr std::array<std::uint8_t, 5> kHorizontalChars = {0x11, 0x10, 0xB1, 0xFE, 0xB2};

// What a key does to the bar: move by a part's step, or jump to an end.
constexpr int kToMin = -1, kToMax = -2;
struct KeyPart {
  std::uint16_t key;
  int part;
};
constexpr KeyPart kVerticalKeys[] = {
    {kbUp, sbUpArrow},    {kbDown, sbDownArrow}, {kbPgUp, sbPageUp},
    {kbPgDn, sbPageDown}, {kbCtrlPgUp, kToMin},  {kbCtrlPgDn, kToMax},
};
constexpr KeyPart kHorizontalKeys[] = {
    {kbLeft, sbLeftArrow},      {kbRight, sbRightArrow}, {kbCtrlLeft, sbPageLeft},
    {kbCtrlRight, sbPageRight}, {kbHome, kToMin},        {kbEnd, kToMax},
};

}  // namespace

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
  EventMask |= evMouseWheel;
  if (Vertical()) {
    GrowMode = gfGrowLoX | gfGrowHiX | gfGrowHiY;
    Chars = kVerticalChars;
  } else {
    GrowMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
    Chars = kHorizontalChars;
  }
}

const TPalette& TScrollBar::GetPalette() const {
  static const TPalette palette("\x04\x05\x05", 3);
  return palette;
}

int TScrollBar::Length() const { return std::max(3, Vertical() ? Size.y : Size.x); }

// Maps Value to a cell, rounded to the nearest. With Min 0, Max 100, Length 13 and Value 25: (25 *
// 10 + 50) / 100 = 3, plus 1 for the arrow gives cell 4. The 64-bit arithmetic keeps wide ranges
// from overflowing.
int TScrollBar::ThumbPos() const {
  long long range = static_cast<long long>(Max) - Min;
  // Without a range the division below would be by zero.
  if (range == 0) return 1;
  long long pos = ((static_cast<long long>(Value) - Min) * (Length() - 3) + range / 2) / range;
  return static_cast<int>(pos) + 1;
}

void TScrollBar::Draw() { DrawThumbAt(ThumbPos()); }

// Takes the cell as an argument so that DragThumb can show the thumb where Value does not yet put
// it.
void TScrollBar::DrawThumbAt(int pos) {
  TDrawBuffer b;
  int last = Length() - 1;
  auto page = static_cast<std::uint8_t>(GetColor(1));
  auto arrows = static_cast<std::uint8_t>(GetColor(2));
  b.MoveChar(0, Chars[0], arrows, 1);
  if (Max == Min) {
    b.MoveChar(1, Chars[4], page, last - 1);
  } else {
    b.MoveChar(1, Chars[2], page, last - 1);
    b.MoveChar(pos, Chars[3], static_cast<std::uint8_t>(GetColor(3)), 1);
  }
  b.MoveChar(last, Chars[1], arrows, 1);
  WriteBuf(0, 0, Size.x, Size.y, b);
}

int TScrollBar::PartAt(TPoint local) const {
  TRect area = GetExtent();
  area.Grow(1, 1);
  if (!area.Contains(local)) return -1;
  int mark = Vertical() ? local.y : local.x;
  int thumb = ThumbPos();
  // Tested first, so the comparisons below need not exclude the thumb's cell.
  if (mark == thumb) return sbIndicator;
  int part;
  if (mark < 1)
    part = sbLeftArrow;
  else if (mark < thumb)
    part = sbPageLeft;
  else if (mark < Length() - 1)
    part = sbPageRight;
  else
    part = sbRightArrow;
  // Adding 4 leaves the direction and page bits alone: sbPageRight (3) becomes sbPageDown (7).
  return Vertical() ? part + 4 : part;
}

// Reads the bits of the part number: sbPageUp is 6, binary 110, so the page bit is set and the
// direction bit clear, giving -PgStep.
int TScrollBar::ScrollStep(int part) const {
  int step = (part & 2) ? PgStep : ArStep;
  return (part & 1) ? step : -step;
}

void TScrollBar::ScrollDraw() { Message(Owner, evBroadcast, cmScrollBarChanged, this); }

void TScrollBar::SetParams(int value, int min, int max, int pgStep, int arStep) {
  // Must come before the clamp, since std::clamp needs min not above max.
  max = std::max(max, min);
  value = std::clamp(value, min, max);
  int oldValue = Value;
  if (oldValue != value || Min != min || Max != max) {
    // Stored before the redraw and the broadcast, because both read the new state: a TScroller
    // takes its Delta from Value while handling the message.
    Value = value;
    Min = min;
    Max = max;
    DrawView();
    if (oldValue != value) ScrollDraw();
  }
  // A change of the steps alone neither redraws nor broadcasts.
  PgStep = pgStep;
  ArStep = arStep;
}

void TScrollBar::SetRange(int min, int max) { SetParams(Value, min, max, PgStep, ArStep); }
void TScrollBar::SetStep(int pgStep, int arStep) { SetParams(Value, Min, Max, pgStep, arStep); }
void TScrollBar::SetValue(int value) { SetParams(value, Min, Max, PgStep, ArStep); }

bool TScrollBar::Wheel(const TEvent& event) {
  if (event.what != evMouseWheel) return false;
  // With ArStep 1 a notch moves the value by 3. True is returned even when the value is already at
  // its limit, so callers still consume the event.
  SetValue(Value + event.mouse.wheel * kWheelLines * ArStep);
  return true;
}

void TScrollBar::RepeatPart(TEvent& event, int part) {
  do {
    // The part is worked out anew each round because the thumb moves: paging stops once the thumb
    // reaches the pointer, as the part is then sbIndicator.
    if (PartAt(MakeLocal(event.mouse.where)) == part) SetValue(Value + ScrollStep(part));
  } while (MouseEvent(event, evMouseAuto));
}

// Only the drawn thumb follows the mouse; Value is set once, on release, so the owner gets no
// broadcasts during the drag.
void TScrollBar::DragThumb(TEvent& event) {
  TRect area = GetExtent();
  area.Grow(1, 1);
  int last = Length() - 1;
  int start = ThumbPos();
  int pos = start;
  bool tracking = false;
  do {
    TPoint m = MakeLocal(event.mouse.where);
    tracking = area.Contains(m);
    // Off the bar the thumb returns to the cell of Value, and a release there changes nothing.
    int at = tracking ? std::clamp(Vertical() ? m.y : m.x, 1, last - 1) : ThumbPos();
    if (at != pos) {
      DrawThumbAt(at);
      pos = at;
    }
  } while (MouseEvent(event, evMouseMove));
  // A thumb let go where it was picked up keeps the value: the value of a
  // position is rounded and need not be the one it shows.
  int cells = last - 2;  // thumb positions minus one
  if (tracking && cells > 0 && pos != start) {
    long long range = static_cast<long long>(Max) - Min;
    // The inverse of ThumbPos, also rounded. With Length 13 and range 0..100, cell 4 gives (3 *
    // 100 + 5) / 10 = 30, though a Value of 25 shows at cell 4 too.
    SetValue(static_cast<int>(((pos - 1) * range + cells / 2) / cells + Min));
  }
  DrawView();  // the thumb snaps to where the value puts it
}

void TScrollBar::HandleKey(TEvent& event) {
  if ((State & sfVisible) == 0) return;
  const KeyPart* begin = Vertical() ? std::begin(kVerticalKeys) : std::begin(kHorizontalKeys);
  const KeyPart* end = Vertical() ? std::end(kVerticalKeys) : std::end(kHorizontalKeys);
  const KeyPart* k = std::find_if(
      begin, end, [&event](const KeyPart& kp) { return kp.key == event.keyDown.keyCode; });
  if (k == end) return;
  Message(Owner, evBroadcast, cmScrollBarClicked, this);
  // The two jumps are negative, apart from the sb part numbers, and must not reach ScrollStep.
  if (k->part == kToMin)
    SetValue(Min);
  else if (k->part == kToMax)
    SetValue(Max);
  else
    SetValue(Value + ScrollStep(k->part));
  ClearEvent(event);
}

void TScrollBar::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what == evMouseDown) {
    Message(Owner, evBroadcast, cmScrollBarClicked, this);
    int part = PartAt(MakeLocal(event.mouse.where));
    if (part == sbIndicator)
      DragThumb(event);
    else if (part >= 0)
      RepeatPart(event, part);
    ClearEvent(event);
  } else if (event.what == evKeyDown) {
    HandleKey(event);
  } else if (Vertical() && Wheel(event)) {
    ClearEvent(event);
  }
}
