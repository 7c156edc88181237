// The cell grid scrolls by moving rows; what each cell holds afterwards must
// be what copying the cells row by row gives, with the columns beyond the
// usable width left in their rows.
#include "terminal/cell_grid.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kRows = TCellGrid::kRows;
constexpr int kColumns = TCellGrid::kColumns;
using TPlain = std::uint16_t[kRows][kColumns];

std::uint16_t Mark(int row, int column) { return static_cast<std::uint16_t>(row * 100 + column); }

void Fill(TCellGrid& grid, TPlain& plain) {
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kColumns; ++x) grid[y][x] = plain[y][x] = Mark(y, x);
}

// The model: copies the usable columns row by row; the row that receives the
// row shifted out gets its usable cells.
void PlainShift(TPlain& plain, int top, int bottom, int columns, bool up) {
  std::uint16_t saved[kColumns];
  const int from = up ? top : bottom, to = up ? bottom : top, step = up ? 1 : -1;
  std::copy_n(plain[from], columns, saved);
  for (int y = from; y != to; y += step) std::copy_n(plain[y + step], columns, plain[y]);
  std::copy_n(saved, columns, plain[to]);
}

struct TShiftCase {
  int Top, Bottom, Columns;
  bool Up;
};

void PrintTo(const TShiftCase& c, std::ostream* out) {
  *out << (c.Up ? "up " : "down ") << c.Top << ".." << c.Bottom << " over " << c.Columns
       << " columns";
}

class CellGridShiftTest : public ::testing::TestWithParam<TShiftCase> {};

TEST_P(CellGridShiftTest, MovesTheUsableColumnsOnly) {
  const TShiftCase c = GetParam();
  TCellGrid grid;
  TPlain plain;
  Fill(grid, plain);
  // Twice, so that a second shift starts from a moved row map.
  for (int round = 0; round < 2; ++round) {
    if (c.Up)
      grid.ShiftUp(c.Top, c.Bottom, c.Columns);
    else
      grid.ShiftDown(c.Top, c.Bottom, c.Columns);
    PlainShift(plain, c.Top, c.Bottom, c.Columns, c.Up);
  }
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kColumns; ++x)
      ASSERT_EQ(grid[y][x], plain[y][x]) << "cell " << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Ranges, CellGridShiftTest,
                         ::testing::Values(TShiftCase{0, 47, 82, true}, TShiftCase{0, 47, 80, true},
                                           TShiftCase{2, 10, 80, true}, TShiftCase{5, 5, 80, true},
                                           TShiftCase{46, 47, 1, true},
                                           TShiftCase{0, 47, 82, false},
                                           TShiftCase{0, 23, 80, false},
                                           TShiftCase{3, 9, 40, false},
                                           TShiftCase{0, 1, 81, false}));

TEST(CellGridTest, RangeForVisitsRowsInScreenOrder) {
  TCellGrid grid;
  TPlain plain;
  Fill(grid, plain);
  grid.ShiftUp(0, kRows - 1, kColumns);
  int y = 0;
  for (const auto& row : grid) EXPECT_EQ(row[0], Mark((y++ + 1) % kRows, 0));
  EXPECT_EQ(y, kRows);
}

}  // namespace
