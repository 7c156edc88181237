#include "terminal/screen_grid.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

// The columns a scroll moves: whole rows when the line is as wide as the
// shown columns (what lies beyond is then the line's own, or never shown
// before a clear), so that only row indices move; on a narrower view the
// line's columns, and what lies beyond them stays in its row.
int MovedColumns(const TTermScreen& screen) {
  return screen.LineColumns() >= TTermScreen::kShownColumns ? TTermScreen::kColumns
                                                            : screen.LineColumns();
}

// Fills count cells from `to` with cell, four cells to a store: a scroll
// blanks a whole row at every line feed.
void FillCells(std::uint16_t* to, std::size_t count, std::uint16_t cell) {
  const std::uint64_t four = cell * 0x0001000100010001ULL;
  for (; count >= 4; count -= 4, to += 4) std::memcpy(to, &four, sizeof four);
  std::fill_n(to, count, cell);
}

}  // namespace

void BlankCells(TTermScreen& screen, int row, int first, int last, std::uint16_t attr) {
  last = std::min(last, screen.LineColumns() - 1);
  if (first > last) return;
  FillCells(screen.Cells[row] + first, static_cast<std::size_t>(last + 1 - first),
            CellOf(attr, ' '));
}

void ShiftRowRight(TTermScreen& screen, int cells) {
  const int end = screen.LineColumns();
  if (screen.CurX + cells >= end) return;
  std::uint16_t* row = screen.Cells[screen.CurY];
  std::copy_backward(row + screen.CurX, row + end - cells, row + end);
}

void ScrollRowsUp(TTermScreen& screen, int top, int bottom) {
  if (bottom < top) return;
  screen.Cells.ShiftUp(top, bottom, MovedColumns(screen));
  BlankCells(screen, bottom, 0, screen.LineColumns() - 1, screen.Attr);
}

void ScrollRowsDown(TTermScreen& screen, int top, int bottom) {
  if (bottom < top) return;
  screen.Cells.ShiftDown(top, bottom, MovedColumns(screen));
  BlankCells(screen, top, 0, screen.LineColumns() - 1, screen.Attr);
}

void ScrollRegionUp(TTermScreen& screen) {
  if (screen.OriginMode) {
    ScrollRowsUp(screen, screen.MarginTop, screen.MarginBottom);
    screen.CurY = screen.MarginBottom;
  } else {
    ScrollRowsUp(screen, 0, screen.Rows() - 1);
    screen.CurY = static_cast<std::int16_t>(screen.Rows() - 1);
  }
}

void ScrollRegionDown(TTermScreen& screen) {
  if (screen.OriginMode) {
    ScrollRowsDown(screen, screen.MarginTop, screen.MarginBottom);
    screen.CurY = screen.MarginTop;
  } else {
    ScrollRowsDown(screen, 0, screen.Rows() - 1);
    screen.CurY = 0;
  }
}

void LineFeedNow(TTermScreen& s) {
  s.WideLine[s.CurY] = false;
  s.PendingLF = false;
  ++s.CurY;
  // With 24 rows and OriginMode off, a feed on row 23 makes CurY 24, past the usable rows, until
  // ScrollRegionUp sets it back to 23.
  if (s.OriginMode ? s.CurY > s.MarginBottom : s.CurY >= s.Rows()) ScrollRegionUp(s);
}

int RegionBottom(const TTermScreen& screen) {
  return screen.OriginMode ? screen.MarginBottom : screen.Rows() - 1;
}
