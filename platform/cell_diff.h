// The cells a screen flush must send: the grid being written is compared with
// the grid last sent, and only the runs of differing cells go out.
#pragma once
#include <vector>

#include "platform/cell.h"

namespace platform {

struct CellRun {
  int Row = 0, Col = 0, Count = 0;
  bool operator==(const CellRun&) const = default;
};

class CellDiff {
 public:
  // A new size: every cell blank (light grey on black) and to be sent.
  void Resize(int columns, int rows);
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }

  // Stores count cells from (row, col) on; cells outside the grid are dropped.
  void Write(int row, int col, const Cell* cells, int count);
  // The cell written last at (row, col); inside the grid only.
  Cell At(int row, int col) const { return pending_[Index(row, col)]; }

  // The next TakeChanges returns every cell, as after a resize.
  void Invalidate() { allChanged_ = true; }
  // Runs of cells that differ from what was sent, left to right and top to
  // bottom; they count as sent from now on.
  std::vector<CellRun> TakeChanges();

 private:
  std::size_t Index(int row, int col) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(col);
  }
  bool Differs(int row, int col) const {
    return allChanged_ || pending_[Index(row, col)] != sent_[Index(row, col)];
  }
  void TakeRow(int row, std::vector<CellRun>& runs);

  int columns_ = 0, rows_ = 0;
  std::vector<Cell> pending_, sent_;
  // Rows written with other cells since the last TakeChanges; every other
  // row is as it was sent, so a flush looks only at these.
  std::vector<char> touched_;
  bool allChanged_ = true;
};

}  // namespace platform
