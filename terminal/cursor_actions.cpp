#include <algorithm>

#include "terminal/action_handlers.h"
#include "terminal/screen_grid.h"
#include "terminal/wide_rows.h"

namespace {

int P1(const TTermScreen& s) { return s.Step.Params[0]; }
int P2(const TTermScreen& s) { return s.Step.Params[1]; }
// The repeat count of a movement: p1, where 0 counts as 1.
int Count(const TTermScreen& s) { return std::max(P1(s), 1); }
// Columns per step: 2 on a double-width row.
int ColumnStep(const TTermScreen& s) { return s.WideLine[s.CurY] ? 2 : 1; }

// Moves value forward by delta but not beyond limit; a value already beyond
// it (the view has become smaller) stays.
std::int16_t Forward(int value, int delta, int limit) {
  return static_cast<std::int16_t>(value < limit ? std::min(value + delta, limit) : value);
}
std::int16_t Back(int value, int delta) {
  return static_cast<std::int16_t>(std::max(value - delta, 0));
}

// Each field of the cursor paired with its place in the saved record, for
// copy (live, saved): one list for saving and restoring alike.
template <class Copy>
void CursorFields(TTermScreen& s, Copy copy) {
  copy(s.Attr, s.Saved.Attr);
  copy(s.CurX, s.Saved.X);
  copy(s.CurY, s.Saved.Y);
}

// The cursor's fields and those the VT100 forms keep besides.
template <class Copy>
void CursorStateFields(TTermScreen& s, Copy copy) {
  CursorFields(s, copy);
  copy(s.ShiftOut, s.Saved.ShiftOut);
  copy(s.G0Set, s.Saved.G0Set);
  copy(s.G1Set, s.Saved.G1Set);
  copy(s.RelativeOrigin, s.Saved.RelativeOrigin);
  copy(s.WrapPending, s.Saved.WrapPending);
}

// A 1-based parameter as a 0-based row or column, limited to last.
std::int16_t FromParam(int p, int last) {
  return static_cast<std::int16_t>(std::min(std::max(p - 1, 0), last));
}

// The column p2 on the cursor's row, doubled on a double-width row.
void PlaceColumn(TTermScreen& s, int column) {
  if (s.WideLine[s.CurY]) column *= 2;
  s.CurX = static_cast<std::int16_t>(std::min(column, LastColumn(s)));
}

}  // namespace

void PlaceCursor(TTermScreen& s, int row, int column) {
  s.CurY = static_cast<std::int16_t>(std::min(row, s.Rows() - 1));
  PlaceColumn(s, column);
}

void CursorLeft(TTermScreen& s) { s.CurX = Back(s.CurX, Count(s) * ColumnStep(s)); }
void CursorRight(TTermScreen& s) {
  s.CurX = Forward(s.CurX, Count(s) * ColumnStep(s), LastColumn(s));
}
void CursorDown(TTermScreen& s) { s.CurY = Forward(s.CurY, Count(s), s.Rows() - 1); }
void CursorUp(TTermScreen& s) { s.CurY = Back(s.CurY, Count(s)); }

void CursorPosition(TTermScreen& s) {
  PlaceCursor(s, std::max(P1(s) - 1, 0), std::max(P2(s) - 1, 0));
}

// The VT100 form: with the host's origin mode the row counts from the top
// margin and stops at the bottom one.
void OriginCursorPosition(TTermScreen& s) {
  if (!s.RelativeOrigin) {
    CursorPosition(s);
    return;
  }
  const int top = std::min<int>(s.MarginTop, s.Rows() - 1);
  const int bottom = std::min<int>(s.MarginBottom, s.Rows() - 1);
  s.CurY = static_cast<std::int16_t>(std::min(top + std::max(P1(s) - 1, 0), bottom));
  PlaceColumn(s, std::max(P2(s) - 1, 0));
}

// Both margins are limited to the usable rows; a bottom not below the top
// means the last usable row (a region is at least two rows, as on a VT100).
// Any margin sent puts the region in force.
void SetMargins(TTermScreen& s) {
  const int last = s.Rows() - 1;
  s.MarginTop = FromParam(P1(s), last);
  s.MarginBottom = P2(s) == 0 ? static_cast<std::int16_t>(last) : FromParam(P2(s), last);
  if (s.MarginBottom <= s.MarginTop) s.MarginBottom = static_cast<std::int16_t>(last);
  s.OriginMode = P1(s) > 0 || P2(s) > 0;
  s.CurX = 0;
  s.CurY = s.OriginMode ? s.MarginTop : 0;
}

void HomeOrTabStop(TTermScreen& s) {
  if (s.Vt52Mode)
    s.CurX = s.CurY = 0;
  else
    s.TabStops[s.CurX] = true;
}

void ClearTabStops(TTermScreen& s) {
  if (P1(s) == 0) s.TabStops[s.CurX] = false;
  if (P1(s) == 3) std::fill(std::begin(s.TabStops), std::end(s.TabStops), false);
}

void RestoreCursor(TTermScreen& s) {
  CursorFields(s, [](auto& live, const auto& saved) { live = saved; });
}

void SaveCursor(TTermScreen& s) {
  CursorFields(s, [](const auto& live, auto& saved) { saved = live; });
}

// The VT100 forms: the character sets in use and the host's origin mode go
// along, and so does a pending wrap.
void SaveCursorState(TTermScreen& s) {
  CursorStateFields(s, [](const auto& live, auto& saved) { saved = live; });
}

void RestoreCursorState(TTermScreen& s) {
  CursorStateFields(s, [](auto& live, const auto& saved) { live = saved; });
}

void NextLine(TTermScreen& s) { s.PendingCR = s.PendingLF = true; }
void ScrollDown(TTermScreen& s) { ScrollRegionDown(s); }
void ScrollUp(TTermScreen& s) { ScrollRegionUp(s); }
