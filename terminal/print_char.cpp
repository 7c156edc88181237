/*
 * Prints one character at the cursor: a pending wrap is carried out first, then insert mode shifts
 * the row, the cell is written, and the cursor advances or a new wrap becomes pending.
 */
#include "terminal/print_char.h"

#include "terminal/char_sets.h"
#include "terminal/screen_grid.h"
#include "terminal/wide_rows.h"

namespace {

// The glyph with Attr in the cursor's row, if the column is on the line.
void PutCell(TTermScreen& screen, int column, std::uint8_t glyph) {
  if (column < screen.LineColumns()) screen.Cells[screen.CurY][column] = CellOf(screen.Attr, glyph);
}

}  // namespace

void PrintChar(TTermScreen& screen) {
  const std::uint8_t c = screen.Step.CurChar;
  // A dropped byte leaves a pending wrap pending.
  if (DropTable[c]) return;
  // This comes before the row's width is looked up, as the line feed can change the cursor's row.
  if (screen.WrapPending) {
    screen.WrapPending = false;
    screen.CurX = 0;
    LineFeedNow(screen);
  }
  const std::uint8_t set = screen.ShiftOut != 0 ? screen.G1Set : screen.G0Set;
  if (screen.InsertMode) ShiftRowRight(screen, screen.WideLine[screen.CurY] ? 2 : 1);
  const bool wide = screen.WideLine[screen.CurY];
  PutCell(screen, screen.CurX, CharSets[set][c]);
  if (wide) PutCell(screen, screen.CurX + 1, WideFillers[set][c]);
  if (screen.CurX < LastColumn(screen))
    screen.CurX = static_cast<std::int16_t>(screen.CurX + (wide ? 2 : 1));
  else if (screen.AutoWrap)
    screen.WrapPending = true;
}
