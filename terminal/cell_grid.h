// The cell grid of the terminal screen: 48 rows of 132 cell words (the
// widest line a host writes), reached through a map of row indices so that
// scrolling moves indices, not cells.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

class TCellGrid {
 public:
  static constexpr int kRows = 48;
  static constexpr int kColumns = 132;
  // Low byte: CP437 character; high byte: PC text attribute.
  using TRow = std::uint16_t[kColumns];

  TCellGrid() {
    for (int row = 0; row < kRows; ++row) map_[row] = static_cast<std::uint8_t>(row);
  }

  // Row `row` (0..kRows-1) as it is on the screen.
  TRow& operator[](int row) { return cells_[map_[row]]; }
  const TRow& operator[](int row) const { return cells_[map_[row]]; }

  // Rows in screen order, for range-for.
  template <typename TGrid, typename TRef>
  class TRowIterator {
   public:
    TRowIterator(TGrid& grid, int row) : grid_(&grid), row_(row) {}
    TRef operator*() const { return (*grid_)[row_]; }
    TRowIterator& operator++() {
      ++row_;
      return *this;
    }
    bool operator!=(const TRowIterator& other) const { return row_ != other.row_; }

   private:
    TGrid* grid_;
    int row_;
  };
  TRowIterator<TCellGrid, TRow&> begin() { return {*this, 0}; }
  TRowIterator<TCellGrid, TRow&> end() { return {*this, kRows}; }
  TRowIterator<const TCellGrid, const TRow&> begin() const { return {*this, 0}; }
  TRowIterator<const TCellGrid, const TRow&> end() const { return {*this, kRows}; }

  // Columns 0..columns-1 of rows top+1..bottom move up one row; row bottom
  // then holds what row top held there (the caller overwrites it). Columns
  // from `columns` on stay in their rows. Needs 0 <= top <= bottom < kRows.
  void ShiftUp(int top, int bottom, int columns) {
    std::rotate(map_.begin() + top, map_.begin() + top + 1, map_.begin() + bottom + 1);
    if (columns >= kColumns) return;
    std::array<std::uint16_t, kColumns> keep;
    CopyTail((*this)[bottom], keep.data(), columns);
    for (int row = bottom; row > top; --row) CopyTail((*this)[row - 1], (*this)[row], columns);
    CopyTail(keep.data(), (*this)[top], columns);
  }

  // The mirror image: rows top..bottom-1 move down, row top then holds what
  // row bottom held.
  void ShiftDown(int top, int bottom, int columns) {
    std::rotate(map_.begin() + top, map_.begin() + bottom, map_.begin() + bottom + 1);
    if (columns >= kColumns) return;
    std::array<std::uint16_t, kColumns> keep;
    CopyTail((*this)[top], keep.data(), columns);
    for (int row = top; row < bottom; ++row) CopyTail((*this)[row + 1], (*this)[row], columns);
    CopyTail(keep.data(), (*this)[bottom], columns);
  }

 private:
  // A plain loop: the tail is a cell or two on the usual 80 columns, too
  // short for a library copy to pay.
  static void CopyTail(const std::uint16_t* from, std::uint16_t* to, int columns) {
    for (int column = columns; column < kColumns; ++column) to[column] = from[column];
  }

  TRow cells_[kRows]{};
  std::array<std::uint8_t, kRows> map_;
};
