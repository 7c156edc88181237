// TListViewer: a list of Range items in one or more columns with a focused
// item, scrolled by its bars; the items' texts come from GetText, which a
// subclass supplies.
#pragma once
#include <string>

#include "tv/view.h"

class TScrollBar;

class TListViewer : public TView {
 public:
  // Items run down the first column, then the next. The bars (either may be
  // null) stay owned by their owner; the vertical one follows Focused.
  TListViewer(const TRect& bounds, int numCols, TScrollBar* hScrollBar, TScrollBar* vScrollBar);

  void ChangeBounds(const TRect& bounds) override;
  // Each column shows its items' texts from the horizontal bar's value on,
  // with a divider in its last cell; "<empty>" when there are no items.
  void Draw() override;
  // Makes item the focused one and scrolls it into view.
  virtual void FocusItem(int item);
  // Palette: 1 active, 2 inactive, 3 focused, 4 selected, 5 divider.
  const TPalette& GetPalette() const override;
  // The text of item, at most maxLen characters.
  virtual std::string GetText(int item, int maxLen);
  virtual bool IsSelected(int item);
  // Keys: Up, Down, PgUp, PgDn, Home (top of the page), End (end of the
  // page), Ctrl+PgUp (first), Ctrl+PgDn (last), Left and Right (columns, with
  // more than one); Space selects the focused item. Enter is left to others
  // (a dialog's default button). Mouse: a click focuses, dragging follows,
  // a double click selects.
  void HandleEvent(TEvent& event) override;
  // Tells the owner that item was chosen: cmListItemSelected with infoPtr this.
  virtual void SelectItem(int item);
  // Sets the number of items; Focused stays inside it.
  void SetRange(int range);
  // The bars are shown while the list is active and visible.
  void SetState(std::uint16_t state, bool enable) override;
  // FocusItem with item clamped to 0..Range-1; nothing when the list is empty.
  void FocusItemNum(int item);

  TScrollBar* HScrollBar;
  TScrollBar* VScrollBar;
  int NumCols;
  int TopItem = 0;
  int Focused = 0;
  int Range = 0;

 private:
  struct Colours {
    std::uint8_t normal, focused, selected, divider;
    bool active;  // selected in an active window: the focused item shows
  };
  Colours ItemColours() const;
  // Fills the column at x of row with item (or "<empty>" at the top of an
  // empty list) and its divider.
  void DrawItem(TDrawBuffer& b, int item, int x, int row, const Colours& c);
  int ColWidth() const { return Size.x / NumCols + 1; }
  // Page and arrow steps of the bars for the current size.
  void UpdateSteps();
  // The item under a local point of the view.
  int ItemAt(TPoint local) const;
  // The item a drag outside the view moves to, or current when none.
  int ItemOutside(TPoint local, int current) const;
  // The item a navigation key moves to; false when the key is not one.
  bool KeyTarget(std::uint16_t keyCode, int& item) const;
  void TrackMouse(TEvent& event);
  void ShowBar(TScrollBar* bar);
};
