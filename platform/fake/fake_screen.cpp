/*
 * Holds the cells row after row in one vector; writes land there at once, without waiting for
 * Flush, and At and Text read them back.
 */
#include "platform/fake/fake_screen.h"

namespace platform {

FakeScreen::FakeScreen(int columns, int rows) { Resize(columns, rows); }

void FakeScreen::Resize(int columns, int rows) {
  columns_ = columns;
  rows_ = rows;
  cells_.assign(static_cast<size_t>(columns * rows), MakeCell(' ', 0x07));
}

void FakeScreen::WriteCells(int row, int col, const Cell* cells, int count) {
  if (row < 0 || row >= rows_) return;
  for (int i = 0; i < count; ++i) {
    // Clipped cell by cell, so a run starting at column -2 shows from its third cell on.
    int c = col + i;
    if (c >= 0 && c < columns_) cells_[static_cast<size_t>(row * columns_ + c)] = cells[i];
  }
}

Cell FakeScreen::At(int row, int col) const {
  // 0 differs from a blank cell, which is 0720h.
  if (row < 0 || row >= rows_ || col < 0 || col >= columns_) return 0;
  return cells_[static_cast<size_t>(row * columns_ + col)];
}

std::string FakeScreen::Text(int row) const {
  std::string s;
  for (int c = 0; c < columns_; ++c) s.push_back(static_cast<char>(CellChar(At(row, c))));
  return s;
}

}  // namespace platform
