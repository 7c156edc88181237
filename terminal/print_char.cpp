#include "terminal/print_char.h"

#include "terminal/char_sets.h"
#include "terminal/screen_grid.h"

void PrintChar(TTermScreen& screen) {
  const std::uint8_t c = screen.Step.CurChar;
  if (DropTable[c]) return;
  if (screen.WrapPending) {
    screen.WrapPending = false;
    screen.CurX = 0;
    LineFeedNow(screen);
  }
  const std::uint8_t set = screen.ShiftOut != 0 ? screen.G1Set : screen.G0Set;
  if (screen.InsertMode) ShiftRowRight(screen, screen.WideLine[screen.CurY] ? 2 : 1);
  std::uint16_t* row = screen.Cells[screen.CurY];
  row[screen.CurX] = CellOf(screen.Attr, CharSets[set][c]);
  const int last = screen.Columns() - 1;
  if (screen.CurX < last)
    ++screen.CurX;
  else if (screen.AutoWrap)
    screen.WrapPending = true;
  if (screen.WideLine[screen.CurY] && screen.CurX < last) {
    row[screen.CurX] = CellOf(screen.Attr, WideFillers[set][c]);
    ++screen.CurX;
  }
}
