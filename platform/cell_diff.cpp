#include "platform/cell_diff.h"

#include <algorithm>

namespace platform {

void CellDiff::Resize(int columns, int rows) {
  columns_ = std::max(columns, 0);
  rows_ = std::max(rows, 0);
  pending_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_),
                  MakeCell(' ', 0x07));
  sent_ = pending_;
  allChanged_ = true;
}

void CellDiff::Write(int row, int col, const Cell* cells, int count) {
  if (row < 0 || row >= rows_) return;
  int first = std::max(col, 0);
  int last = std::min(col + count, columns_);
  if (first >= last) return;
  std::copy(cells + (first - col), cells + (last - col), &pending_[Index(row, first)]);
}

std::vector<CellRun> CellDiff::TakeChanges() {
  std::vector<CellRun> runs;
  for (int row = 0; row < rows_; ++row) TakeRow(row, runs);
  sent_ = pending_;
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
