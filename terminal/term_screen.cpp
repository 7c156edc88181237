/*
 * Carries out a postponed clear and paints the cell grid into the view. A clear is only flagged at
 * first; the next Draw performs it before it copies cells, so the old contents are not painted.
 */
#include "terminal/term_screen.h"

#include <algorithm>

namespace {

constexpr std::uint16_t kClearAttr = 0x0700;

}  // namespace

TTermScreen::TTermScreen(const TRect& bounds)
    : TView(bounds), Parser(std::make_unique<TSeqParser>()) {
  Options |= ofSelectable;
  SetCursor(0, 0);
  ShowCursor();
  MarginBottom = static_cast<std::int16_t>(Rows() - 1);
  AutoWrap = true;
  ClearPending = true;
}

void TTermScreen::PerformClear() {
  // AlignPending has to be read before it is reset below: when set, each cleared cell becomes
  // 0745h, attribute 07h over the letter E.
  const std::uint16_t fill = kClearAttr | (AlignPending ? 'E' : ' ');
  EraseAttr = kClearAttr;
  AlignPending = false;
  ClearPending = false;
  WrapPending = false;
  CurX = 0;
  CurY = OriginMode ? MarginTop : 0;
  const int last = OriginMode ? MarginBottom : kRows - 1;
  for (int row = CurY; row <= last; ++row) {
    std::fill_n(Cells[row], kColumns, fill);
    WideLine[row] = false;
  }
  Attr = kClearAttr;
}

void TTermScreen::ShowNow() {
  ShowWaiting = false;
  SetCursor(CurX, CurY);
  DrawView();
}

bool TTermScreen::ShowPending() {
  if (!ShowWaiting) return false;
  ShowNow();
  return true;
}

void TTermScreen::Draw() {
  if (ClearPending) PerformClear();
  const int rows = std::min(Size.y, kRows);
  const int columns = std::min(Size.x, kShownColumns);
  TDrawBuffer blank;
  blank.MoveChar(0, ' ', 0x07, TDrawBuffer::kMaxWidth);
  for (int row = 0; row < Size.y; ++row) {
    int from = 0;
    if (row < rows && columns > 0) {
      WriteCells(0, row, Cells[row], columns);
      from = columns;
    }
    // For a grid row in a view 100 wide, from is 80 and 20 blanks follow; below the grid it stays
    // 0.
    if (from < Size.x) WriteLine(from, row, Size.x - from, 1, blank);
  }
}
