// Life: the rule on a blinker, the wrapped grid, and what a generation draws.
#include "savers/life_saver.h"

#include "tests/savers/saver_fixture.h"

namespace {

constexpr int kRows = 25;
constexpr char kLive = '\xDB';

class LifeTest : public SaverTest {
 protected:
  LifeTest() : life(TLifeSaver::Create(80, kRows)) {}
  // Grid row r (1..rows shown), column c of the current generation.
  std::uint8_t& Cell(int r, int c) { return life->Cell(life->LifeCur, r * 80 + c); }
  // The current generation's borders as the previous step left them.
  void Wrap() {
    for (int c = 0; c < 80; ++c) {
      Cell(0, c) = Cell(kRows, c);
      Cell(kRows + 1, c) = Cell(1, c);
    }
  }
  // No random birth and no colour change in this step.
  void Quiet() { random.Values = {1, 1}; }

  std::unique_ptr<TLifeSaver> life;
};

TEST_F(LifeTest, ABlinkerTurnsEveryGeneration) {
  ASSERT_NE(life, nullptr);
  for (int r = 9; r <= 11; ++r) Cell(r, 40) = 1;
  Quiet();
  life->Step(random);
  // Text row = grid row - 1.
  EXPECT_EQ(Row(9).substr(38, 5), std::string(" ") + kLive + kLive + kLive + " ");
  EXPECT_EQ(Row(8).substr(38, 5), "     ");
  EXPECT_EQ(Row(10).substr(38, 5), "     ");
  EXPECT_EQ(AttrAt(9 * 80 + 40), 0x70);
  EXPECT_EQ(life->LifeCur, 1);
  Quiet();
  life->Step(random);
  for (int y = 8; y <= 10; ++y)
    EXPECT_EQ(Row(y).substr(38, 5), std::string("  ") + kLive + "  ") << y;
  EXPECT_EQ(life->LifeCur, 0);
}

TEST_F(LifeTest, TheTopAndBottomRowsJoin) {
  for (int c = 9; c <= 11; ++c) Cell(1, c) = 1;  // a blinker on the first row shown
  Wrap();
  Quiet();
  life->Step(random);
  EXPECT_EQ(Row(0)[10], kLive);
  EXPECT_EQ(Row(1)[10], kLive);
  EXPECT_EQ(Row(kRows - 1)[10], kLive) << "the third cell is born on the last row";
  EXPECT_EQ(Row(0)[9], ' ');
  // The new generation's borders are its own rows again.
  EXPECT_EQ(life->Cell(life->LifeCur, 10), 1);
  EXPECT_EQ(life->Cell(life->LifeCur, (kRows + 1) * 80 + 10), 1);
}

// The numbering runs each row on into the next, past the grid's ends too:
// a cell at the very start sees the very last one as a neighbour.
TEST_F(LifeTest, TheCornersOfTheGridAreNeighbours) {
  Cell(1, 0) = 1;
  Cell(1, 1) = 1;
  life->Cell(life->LifeCur, life->Cells() - 1) = 1;
  Quiet();
  life->Step(random);
  EXPECT_EQ(Row(0)[0], kLive) << "two neighbours, one through the wrap, keep the first cell alive";
  EXPECT_EQ(Row(0)[1], ' ');
}

TEST_F(LifeTest, RareDrawsBringACellToLifeAndChangeTheColours) {
  // A birth at cell 500, then a colour change of the foreground to 7: the
  // same as the background, so the attribute is raised by one.
  random.Values = {0, 500, 0, 1, 7};
  life->Step(random);
  EXPECT_EQ(life->Cell(life->LifeCur, 500), 1);
  EXPECT_EQ(life->LifeAttr, 0x78);
  random.Values = {1, 0, 0, 3};  // background 3
  life->Step(random);
  EXPECT_EQ(life->LifeAttr, 0x38);
}

TEST_F(LifeTest, TheSeedMakesAboutOneCellInEightLive) {
  TSaverRandom seeded(7);
  life->Seed(seeded);
  int live = 0;
  for (int q = 0; q < life->Cells(); ++q) live += life->Cell(0, q);
  EXPECT_GT(live, life->Cells() / 10);
  EXPECT_LT(live, life->Cells() / 6);
}

}  // namespace
