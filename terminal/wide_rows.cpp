#include "terminal/wide_rows.h"

#include <algorithm>

#include "terminal/char_sets.h"
#include "terminal/screen_grid.h"

namespace {

// The characters a double-width row of the line's columns holds.
int WideCharacters(const TTermScreen& s) { return std::max(s.LineColumns() / 2, 1); }

// The filler that follows a glyph when a row is widened after it was
// written: the one a character of that glyph gets when printed there.
constexpr std::array<std::uint8_t, 256> kFillerOfGlyph = [] {
  std::array<std::uint8_t, 256> fillers{};
  fillers.fill(' ');
  for (std::size_t set = 0; set < kCharSetCount; ++set)
    for (std::size_t c = 0; c < 256; ++c)
      if (WideFillers[set][c] != ' ') fillers[CharSets[set][c]] = WideFillers[set][c];
  return fillers;
}();

}  // namespace

int LastColumn(const TTermScreen& s) {
  if (!s.WideLine[s.CurY]) return s.LineColumns() - 1;
  return (WideCharacters(s) - 1) * 2;
}

void WidenCursorRow(TTermScreen& s) {
  if (s.WideLine[s.CurY]) return;
  s.WideLine[s.CurY] = true;
  std::uint16_t* row = s.Cells[s.CurY];
  const int shown = s.LineColumns();
  for (int i = (shown - 1) / 2; i >= 0; --i) {
    const std::uint16_t cell = row[i];
    row[2 * i] = cell;
    if (2 * i + 1 < shown)
      row[2 * i + 1] = static_cast<std::uint16_t>((cell & 0xFF00) | kFillerOfGlyph[cell & 0xFF]);
  }
  s.CurX = static_cast<std::int16_t>(std::min(s.CurX * 2, LastColumn(s)));
}

void NarrowCursorRow(TTermScreen& s) {
  if (!s.WideLine[s.CurY]) return;
  s.WideLine[s.CurY] = false;
  std::uint16_t* row = s.Cells[s.CurY];
  const int shown = s.LineColumns();
  for (int i = 0; 2 * i < shown; ++i) row[i] = row[2 * i];
  BlankCells(s, s.CurY, (shown + 1) / 2, shown - 1, s.EraseAttr);
  s.CurX = static_cast<std::int16_t>(s.CurX / 2);
}
