// TScroller: a view onto a larger virtual area of Limit cells, of which the
// part from Delta is shown; its scroll bars set Delta and follow Limit.
#pragma once
#include "tv/view.h"

class TScrollBar;

class TScroller : public TView {
 public:
  // The bars (either may be null) stay owned by their owner, usually the
  // same window; the scroller only reads and sets them.
  TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar);

  // Keeps the bars' ranges and page steps in line with the new size.
  void ChangeBounds(const TRect& bounds) override;
  // Palette: 1 normal text, 2 selected text.
  const TPalette& GetPalette() const override;
  // cmScrollBarChanged from one of its bars scrolls (ScrollDraw).
  void HandleEvent(TEvent& event) override;
  // Takes Delta from the bars (an axis without a bar keeps its Delta); when
  // it changed, moves the cursor with the text and redraws.
  virtual void ScrollDraw();
  // Scrolls so that (x, y) of the virtual area is the top-left cell, through
  // the bars (clamped to their ranges) or, for an axis without a bar, to
  // 0..Limit-Size directly. Draws at most once.
  void ScrollTo(int x, int y);
  // Sets the virtual size: the bars range over 0..Limit-Size with a page of
  // Size-1.
  void SetLimit(int x, int y);
  // Bars are shown while the scroller is active and selected, hidden otherwise.
  void SetState(std::uint16_t state, bool enable) override;

  TScrollBar* HScrollBar;
  TScrollBar* VScrollBar;
  TPoint Delta;
  TPoint Limit;

 protected:
  // Redraws if a draw was held back while DrawLock was set.
  void CheckDraw();
  // While non-zero, scrolling only notes that a draw is due (DrawFlag).
  int DrawLock = 0;
  bool DrawFlag = false;

 private:
  // The Delta the bars stand for; an axis without a bar takes wanted,
  // clamped to 0..Limit-Size.
  TPoint TargetDelta(TPoint wanted) const;
  void MoveDelta(TPoint d);
  void ShowBar(TScrollBar* bar);
};
