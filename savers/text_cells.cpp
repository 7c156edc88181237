/*
 * Maps linear cell numbers onto screen columns and rows; with 80 columns, cell 165 is column 5 of
 * row 2.
 */
#include "savers/text_cells.h"

#include "tv/screen.h"

namespace text_cells {

int Columns() { return TScreen::ScreenWidth; }

int Rows() { return TScreen::ScreenHeight; }

int Count() { return Rows() * Columns(); }

platform::Cell At(int k) {
  if (k < 0 || k >= Count()) return 0;
  return TScreen::At(k % Columns(), k / Columns());
}

void Put(int k, std::uint8_t ch, std::uint8_t attr) {
  if (k < 0 || k >= Count()) return;
  platform::Cell cell = platform::MakeCell(ch, attr);
  TScreen::Write(k % Columns(), k / Columns(), &cell, 1, false);
}

void Clear(std::uint8_t attr) {
  for (int k = 0; k < Count(); ++k) Put(k, ' ', attr);
}

// Text running past a row's end continues in the next row, and Put drops what lies past the last
// cell.
void Write(int k, const char* text, std::uint8_t attr) {
  for (; *text != '\0'; ++text, ++k) Put(k, static_cast<std::uint8_t>(*text), attr);
}

}  // namespace text_cells
