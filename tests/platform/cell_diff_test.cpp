/*
 * Checks which cells CellDiff reports as changed since the last TakeChanges, as runs of row, first
 * column and length. The tests write through the fixture's helper and then take the changes, which
 * also makes the current cells the new base for comparison. At reads a cell back from the grid
 * itself.
 */
#include "platform/cell_diff.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

class CellDiffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    diff.Resize(12, 3);
    // Resize marks whole rows for sending; taking them here leaves each test with just the runs it
    // causes.
    diff.TakeChanges();
  }
  void Write(int row, int col, const char* text, std::uint8_t attr = 0x07) {
    std::vector<Cell> cells;
    for (const char* p = text; *p; ++p)
      cells.push_back(MakeCell(static_cast<std::uint8_t>(*p), attr));
    diff.Write(row, col, cells.data(), static_cast<int>(cells.size()));
  }
  CellDiff diff;
};

TEST_F(CellDiffTest, ANewSizeSendsEveryRowWhole) {
  diff.Resize(5, 2);
  EXPECT_EQ(diff.TakeChanges(), (std::vector<CellRun>{{0, 0, 5}, {1, 0, 5}}));
  EXPECT_EQ(diff.At(1, 4), MakeCell(' ', 0x07));
}

TEST_F(CellDiffTest, NothingChangedSendsNothing) {
  EXPECT_TRUE(diff.TakeChanges().empty());
  Write(1, 0, "            ");  // the blanks that are there already
  EXPECT_TRUE(diff.TakeChanges().empty());
}

TEST_F(CellDiffTest, SendsOnlyTheRunsThatDiffer) {
  Write(0, 2, "abc");
  Write(0, 8, "d");
  Write(2, 11, "e");
  EXPECT_EQ(diff.TakeChanges(), (std::vector<CellRun>{{0, 2, 3}, {0, 8, 1}, {2, 11, 1}}));
  // Columns 0 to 3 repeat what was sent; column 4 held c, so the run is one cell long.
  Write(0, 0, "  abX");  // only the X differs from what was sent
  EXPECT_EQ(diff.TakeChanges(), (std::vector<CellRun>{{0, 4, 1}}));
}

// Every flush compares with what the one before sent, on each row alone.
TEST_F(CellDiffTest, EachFlushComparesWithTheCellsSentLast) {
  Write(0, 0, "A");
  Write(2, 0, "C");
  EXPECT_EQ(diff.TakeChanges(), (std::vector<CellRun>{{0, 0, 1}, {2, 0, 1}}));
  Write(0, 0, "B");
  EXPECT_EQ(diff.TakeChanges(), (std::vector<CellRun>{{0, 0, 1}}));
  Write(0, 0, "A");  // back to what was sent two flushes ago
  Write(2, 0, "C");  // as sent
  EXPECT_EQ(diff.TakeChanges(), (std::vector<CellRun>{{0, 0, 1}}));
  EXPECT_EQ(diff.At(0, 0), MakeCell('A', 0x07));
}

TEST_F(CellDiffTest, AttributeAloneIsAChange) {
  Write(1, 3, " ", 0x1F);
  EXPECT_EQ(diff.TakeChanges(), (std::vector<CellRun>{{1, 3, 1}}));
}

TEST_F(CellDiffTest, ChangedBackBeforeTheFlushIsNoChange) {
  Write(1, 3, "x");
  Write(1, 3, " ");
  EXPECT_TRUE(diff.TakeChanges().empty());
}

TEST_F(CellDiffTest, CellsOutsideTheGridAreDropped) {
  // From column -2, a and b fall off and c lands in column 0; from column 10 of 12, only w and x
  // fit.
  Write(0, -2, "abcd");
  Write(1, 10, "wxyz");
  Write(-1, 0, "no");
  Write(3, 0, "no");
  EXPECT_EQ(diff.TakeChanges(), (std::vector<CellRun>{{0, 0, 2}, {1, 10, 2}}));
  EXPECT_EQ(CellChar(diff.At(0, 0)), 'c');
  EXPECT_EQ(CellChar(diff.At(1, 11)), 'x');
}

TEST_F(CellDiffTest, InvalidateSendsEverythingOnce) {
  diff.Invalidate();
  // One run for each of the 3 rows, though no cell was written.
  EXPECT_EQ(diff.TakeChanges().size(), 3u);
  EXPECT_TRUE(diff.TakeChanges().empty());
}

}  // namespace
}  // namespace platform
