// The cursor movements of a VT100 that stop at, or scroll, the scrolling
// region: index, reverse index, next line and the bounded cursor up and down.
// The region is the margins whether or not OriginMode is on (a VT100 keeps
// its margins in force in both origin modes); a margin beyond the usable rows
// (the view has become smaller) counts as the last usable row.
#include <algorithm>

#include "terminal/action_handlers.h"
#include "terminal/screen_grid.h"

namespace {

int Count(const TTermScreen& s) { return std::max<int>(s.Step.Params[0], 1); }
int LastRow(const TTermScreen& s) { return s.Rows() - 1; }
int Top(const TTermScreen& s) { return std::min<int>(s.MarginTop, LastRow(s)); }
int Bottom(const TTermScreen& s) { return std::min<int>(s.MarginBottom, LastRow(s)); }

}  // namespace

// On the bottom margin the region scrolls up and the cursor stays; below it
// the cursor stops at the last row.
void RegionIndex(TTermScreen& s) {
  if (s.CurY == Bottom(s))
    ScrollRowsUp(s, Top(s), Bottom(s));
  else if (s.CurY < LastRow(s))
    ++s.CurY;
}

void RegionReverseIndex(TTermScreen& s) {
  if (s.CurY == Top(s))
    ScrollRowsDown(s, Top(s), Bottom(s));
  else if (s.CurY > 0)
    --s.CurY;
}

void RegionNextLine(TTermScreen& s) {
  s.CurX = 0;
  RegionIndex(s);
}

// Inside the region the margin stops the cursor, outside it the screen's edge.
void RegionCursorDown(TTermScreen& s) {
  const int limit = s.CurY <= Bottom(s) ? Bottom(s) : LastRow(s);
  if (s.CurY < limit) s.CurY = static_cast<std::int16_t>(std::min(s.CurY + Count(s), limit));
}

void RegionCursorUp(TTermScreen& s) {
  const int limit = s.CurY >= Top(s) ? Top(s) : 0;
  if (s.CurY > limit) s.CurY = static_cast<std::int16_t>(std::max(s.CurY - Count(s), limit));
}

// ESC D is index to a VT100 and cursor left to a VT52.
void IndexOrLeft(TTermScreen& s) {
  if (!s.Vt52Mode)
    RegionIndex(s);
  else if (s.CurX > 0)
    --s.CurX;
}

namespace {

// How many of p1 lines fit from the cursor's row to the region's bottom; 0
// when the cursor is outside the region, where a VT102 ignores the request.
int LinesAtCursor(const TTermScreen& s) {
  if (s.CurY < Top(s) || s.CurY > Bottom(s)) return 0;
  return std::min(Count(s), Bottom(s) - s.CurY + 1);
}

}  // namespace

void RegionInsertLines(TTermScreen& s) {
  const int lines = LinesAtCursor(s);
  if (lines == 0) return;
  for (int i = 0; i < lines; ++i) ScrollRowsDown(s, s.CurY, Bottom(s));
  s.CurX = 0;
}

void RegionDeleteLines(TTermScreen& s) {
  const int lines = LinesAtCursor(s);
  if (lines == 0) return;
  for (int i = 0; i < lines; ++i) ScrollRowsUp(s, s.CurY, Bottom(s));
  s.CurX = 0;
}
