/*
 * Keeps two grids of equal size, the cells written and the cells last sent, and reduces a flush to
 * the runs where they differ. Write changes only the pending grid and marks the row; TakeChanges
 * scans the marked rows and then copies them to the sent grid, so a cell changed and changed back
 * between two flushes is not sent.
 */
#include "platform/cell_diff.h"

#include <algorithm>

namespace platform {

void CellDiff::Resize(int columns, int rows) {
  columns_ = std::max(columns, 0);
  rows_ = std::max(rows, 0);
  pending_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_),
                  MakeCell(' ', 0x07));
  sent_ = pending_;
  touched_.assign(static_cast<std::size_t>(rows_), 0);
  allChanged_ = true;
}

void CellDiff::Write(int row, int col, const Cell* cells, int count) {
  if (row < 0 || row >= rows_) return;
  int first = std::max(col, 0);
  int last = std::min(col + count, columns_);
  if (first >= last) return;
  // With col = -2 and count = 5, first is 0 and last is 3, so copying starts at cells[2].
  const Cell* from = cells + (first - col);
  Cell* to = &pending_[Index(row, first)];
  if (std::equal(from, from + (last - first), to)) return;
  std::copy(from, from + (last - first), to);
  touched_[static_cast<std::size_t>(row)] = 1;
}

std::vector<CellRun> CellDiff::TakeChanges() {
  std::vector<CellRun> runs;
  for (int row = 0; row < rows_; ++row) {
    char& touched = touched_[static_cast<std::size_t>(row)];
    if (!allChanged_ && !touched) continue;
    TakeRow(row, runs);
    auto start = static_cast<std::ptrdiff_t>(Index(row, 0));
    std::copy_n(pending_.begin() + start, columns_, sent_.begin() + start);
    touched = 0;
  }
  // Cleared only after the loop, as Differs reads it for each row.
  allChanged_ = false;
  return runs;
}

void CellDiff::TakeRow(int row, std::vector<CellRun>& runs) {
  int col = 0;
  while (col < columns_) {
    if (!Differs(row, col)) {
      ++col;
      continue;
    }
    int start = col;
    while (col < columns_ && Differs(row, col)) ++col;
    runs.push_back({row, start, col - start});
  }
}

}  // namespace platform
