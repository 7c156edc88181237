// TScrollBar: a vertical (one column wide) or horizontal bar with two arrows,
// a page area and a thumb that shows and sets a value between Min and Max.
// Every change of the value is broadcast to the owner as cmScrollBarChanged.
#pragma once
#include <array>

#include "tv/view.h"

// Parts of a bar that a click or a key acts on. Bit 0 set: towards Max;
// bit 1 set: by a page; the vertical parts are the horizontal ones plus 4.
enum : int {
  sbLeftArrow = 0,
  sbRightArrow = 1,
  sbPageLeft = 2,
  sbPageRight = 3,
  sbUpArrow = 4,
  sbDownArrow = 5,
  sbPageUp = 6,
  sbPageDown = 7,
  sbIndicator = 8,
};

// Arrow steps that one notch of the mouse wheel scrolls.
constexpr int kWheelLines = 3;

class TScrollBar : public TView {
 public:
  // Vertical when bounds are one column wide, else horizontal. Value, Min
  // and Max start at 0, both steps at 1.
  explicit TScrollBar(const TRect& bounds);

  void Draw() override;
  // Palette: 1 page area, 2 arrows, 3 thumb.
  const TPalette& GetPalette() const override;
  // Mouse: arrows step by ArStep (repeating while held), the page areas by
  // PgStep, the thumb is dragged. Keys (a bar sees them when it has
  // ofPostProcess): vertical Up, Down, PgUp, PgDn, Ctrl+PgUp (Min), Ctrl+PgDn
  // (Max); horizontal Left, Right, Ctrl+Left, Ctrl+Right (pages), Home (Min),
  // End (Max). A click or a handled key broadcasts cmScrollBarClicked first.
  // The wheel moves a vertical bar (see Wheel).
  void HandleEvent(TEvent& event) override;

  // Tells the owner that Value changed (cmScrollBarChanged, infoPtr = this).
  virtual void ScrollDraw();
  // The amount a part moves the value: ±ArStep for arrows, ±PgStep for pages.
  virtual int ScrollStep(int part) const;
  // Sets everything at once: Max is raised to Min, Value clamped to Min..Max.
  // Redraws when value or range changed; broadcasts when the value changed.
  void SetParams(int value, int min, int max, int pgStep, int arStep);
  void SetRange(int min, int max);
  void SetStep(int pgStep, int arStep);
  void SetValue(int value);
  // A notch of the mouse wheel (evMouseWheel) over the bar or the view it
  // scrolls: moves the value by kWheelLines arrow steps and returns true;
  // false for any other event.
  bool Wheel(const TEvent& event);

  int Value = 0;
  int Min = 0;
  int Max = 0;
  int PgStep = 1;
  int ArStep = 1;
  // Left/up arrow, right/down arrow, page area, thumb, area of a bar without range.
  std::array<std::uint8_t, 5> Chars;

 private:
  bool Vertical() const { return Size.x == 1; }
  // Cells along the bar, at least 3.
  int Length() const;
  // Cell of the thumb, 1..Length()-2.
  int ThumbPos() const;
  void DrawThumbAt(int pos);
  // The part under the local point, or -1 outside the bar (one cell around
  // it still counts).
  int PartAt(TPoint local) const;
  void RepeatPart(TEvent& event, int part);
  void DragThumb(TEvent& event);
  void HandleKey(TEvent& event);
};
