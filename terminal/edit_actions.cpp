#include <algorithm>

#include "terminal/action_handlers.h"
#include "terminal/screen_grid.h"
#include "terminal/wide_rows.h"

namespace {

int P1(const TTermScreen& s) { return s.Step.Params[0]; }

// Rows first..last := EraseAttr + space across the line's columns, and
// single width again.
void EraseRows(TTermScreen& s, int first, int last) {
  for (int row = first; row <= last; ++row) {
    BlankCells(s, row, 0, s.LineColumns() - 1, s.EraseAttr);
    s.WideLine[row] = false;
  }
}

}  // namespace

// One line; a cursor below the region changes nothing.
void InsertLine(TTermScreen& s) { ScrollRowsDown(s, s.CurY, RegionBottom(s)); }
void DeleteLine(TTermScreen& s) { ScrollRowsUp(s, s.CurY, RegionBottom(s)); }

// Erasing from or up to the cursor takes whole rows.
void EraseDisplay(TTermScreen& s) {
  if (s.Vt52Mode || P1(s) == 2)
    s.ClearPending = true;
  else if (P1(s) == 0)
    EraseRows(s, s.CurY, s.Rows() - 1);
  else if (P1(s) == 1)
    EraseRows(s, 0, s.CurY);
}

// The VT100 form, at once and with the cursor left where it is: from the
// cursor to the end (0), from the start to the cursor (1), its cell
// included, or every row of the screen (2), margins or not; the rows erased
// whole lose their double width. The VT52 mode changes nothing: its erase to
// the end of the screen is the form 0.
void EraseInDisplay(TTermScreen& s) {
  if (P1(s) == 2) {
    EraseRows(s, 0, s.Rows() - 1);
  } else if (P1(s) == 0) {
    BlankCells(s, s.CurY, s.CurX, s.LineColumns() - 1, s.EraseAttr);
    EraseRows(s, s.CurY + 1, s.Rows() - 1);
  } else if (P1(s) == 1) {
    EraseRows(s, 0, s.CurY - 1);
    BlankCells(s, s.CurY, 0, s.CurX, s.EraseAttr);
  }
}

void EraseLine(TTermScreen& s) {
  const int last = s.LineColumns() - 1;
  const int mode = s.Vt52Mode ? 0 : P1(s);
  if (mode == 0) BlankCells(s, s.CurY, s.CurX, last, s.EraseAttr);
  if (mode == 1) BlankCells(s, s.CurY, 0, s.CurX, s.EraseAttr);
  if (mode == 2) BlankCells(s, s.CurY, 0, last, s.EraseAttr);
}

void AlignmentTest(TTermScreen& s) { s.ClearPending = s.AlignPending = true; }
void DoubleWidth(TTermScreen& s) { WidenCursorRow(s); }
void SingleWidth(TTermScreen& s) { NarrowCursorRow(s); }
