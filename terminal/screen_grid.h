// Operations on the grid of a TTermScreen shared by the control characters,
// the end of an interpreter step and the action handlers: scrolling a range of
// rows, blanking cells, and the bounds of the scrolling region.
#pragma once
#include <cstdint>

#include "terminal/term_screen.h"

// Rows top+1..bottom move up one row across the line's columns; row bottom
// becomes Attr + space. Nothing happens when bottom < top. WideLine stays.
void ScrollRowsUp(TTermScreen& screen, int top, int bottom);
// The mirror image: rows top..bottom-1 move down; row top becomes Attr + space.
void ScrollRowsDown(TTermScreen& screen, int top, int bottom);

// The scrolling region scrolls up one row (with OriginMode the margins, else
// the usable rows) and the cursor goes to its last row.
void ScrollRegionUp(TTermScreen& screen);
// The region scrolls down one row and the cursor goes to its first row.
void ScrollRegionDown(TTermScreen& screen);

// The line feed at the end of a step or of a wrap: the row being left loses
// its double width; below the region (with OriginMode) or the usable rows,
// the region scrolls.
void LineFeedNow(TTermScreen& screen);

// The last row that insert and delete line reach: MarginBottom with
// OriginMode, else the last usable row.
int RegionBottom(const TTermScreen& screen);

// The cells of the cursor's row from the cursor on move right by `cells`;
// what passes the line's end is lost, and the cells opened keep what they
// had (the caller overwrites them).
void ShiftRowRight(TTermScreen& screen, int cells);

// Cells first..last (inclusive) of row := attr + space, as far as the line's
// columns reach.
void BlankCells(TTermScreen& screen, int row, int first, int last, std::uint16_t attr);

// A cell word: the attribute in the high byte of attr, the character below.
inline std::uint16_t CellOf(std::uint16_t attr, std::uint8_t ch) {
  return static_cast<std::uint16_t>((attr & 0xFF00) | ch);
}
