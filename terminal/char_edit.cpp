// Inserting and deleting characters on the cursor's row, as a VT102 does:
// the cells from the cursor to the end of the row move right or left, what
// passes the row's end is lost, and the cells that open up are blank with
// the attribute of the erase functions. On a double-width row a character
// is two cells. The cursor stays.
#include <algorithm>

#include "terminal/action_handlers.h"
#include "terminal/screen_grid.h"

namespace {

// p1 characters (0 counts as 1) as cells, at most the cells from the cursor
// to the line's end.
int CellsAtCursor(const TTermScreen& s) {
  const int room = s.LineColumns() - s.CurX;
  if (room <= 0) return 0;
  const int count = std::max<int>(s.Step.Params[0], 1) * (s.WideLine[s.CurY] ? 2 : 1);
  return std::min(count, room);
}

}  // namespace

void InsertChars(TTermScreen& s) {
  const int cells = CellsAtCursor(s);
  if (cells == 0) return;
  ShiftRowRight(s, cells);
  BlankCells(s, s.CurY, s.CurX, s.CurX + cells - 1, s.EraseAttr);
}

void DeleteChars(TTermScreen& s) {
  const int cells = CellsAtCursor(s);
  if (cells == 0) return;
  std::uint16_t* row = s.Cells[s.CurY];
  std::copy(row + s.CurX + cells, row + s.LineColumns(), row + s.CurX);
  BlankCells(s, s.CurY, s.LineColumns() - cells, s.LineColumns() - 1, s.EraseAttr);
}
