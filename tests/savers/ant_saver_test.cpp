// The ants: the turn tables, one move on a dark and on a lit pixel, the
// wrap at the edges, the colour timer, and the canvas' half-block cells.
#include "savers/ant_saver.h"

#include "tests/savers/saver_fixture.h"

namespace {

// Covers all nine headings with steps of -1 to 1. On a straight heading lit gives the opposite of
// dark: moving right, (0,1) is down and (0,-1) is up. Each result is straight, so a diagonal start
// lasts only until the first turn.
TEST(AntTurn, DarkTurnsClockwiseLitCounterClockwise) {
  struct Case {
    int DX, DY;
    TTurn Dark, Lit;
  };
  // Y grows downwards: right, down, left, up is clockwise.
  const Case cases[] = {
      {1, 0, {0, 1}, {0, -1}},  {0, 1, {-1, 0}, {1, 0}},  {-1, 0, {0, -1}, {0, 1}},
      {0, -1, {1, 0}, {-1, 0}}, {0, 0, {0, -1}, {-1, 0}}, {-1, -1, {0, 1}, {1, 0}},
      {-1, 1, {1, 0}, {0, 1}},  {1, -1, {0, 1}, {1, 0}},  {1, 1, {1, 0}, {0, 1}},
  };
  for (const Case& c : cases) {
    TTurn dark = AntTurn(false, c.DX, c.DY), lit = AntTurn(true, c.DX, c.DY);
    EXPECT_EQ(dark.DX, c.Dark.DX) << c.DX << "," << c.DY;
    EXPECT_EQ(dark.DY, c.Dark.DY) << c.DX << "," << c.DY;
    EXPECT_EQ(lit.DX, c.Lit.DX) << c.DX << "," << c.DY;
    EXPECT_EQ(lit.DY, c.Lit.DY) << c.DX << "," << c.DY;
  }
}

class AntTest : public SaverTest {
 protected:
  // A constructor cannot use ASSERT, which returns from the function. 25 text rows give 50 pixel
  // rows.
  AntTest() { EXPECT_TRUE(ants.Start(80, 25, random)); }
  TAntSaver ants;
};

TEST_F(AntTest, StartPlacesTheAntsOnTheCanvas) {
  TScriptedRandom placed;
  // The draws are X, Y and the two steps; a step is the draw less 1, so 0 gives -1 and 2 gives 1.
  placed.Values = {5, 7, 0, 2};
  ASSERT_TRUE(ants.Start(80, 25, placed));
  EXPECT_EQ(ants.MaxX, 79);
  EXPECT_EQ(ants.MaxY, 49);
  EXPECT_EQ(placed.Asked[0], 79);
  EXPECT_EQ(placed.Asked[1], 49);
  EXPECT_EQ(ants.Ants[0].X, 5);
  EXPECT_EQ(ants.Ants[0].Y, 7);
  EXPECT_EQ(ants.Ants[0].DX, -1);
  EXPECT_EQ(ants.Ants[0].DY, 1);
  // A timer of 1 runs out on the first move, which then draws a colour.
  EXPECT_EQ(ants.Ants[0].Timer, 1);
}

TEST_F(AntTest, OnADarkPixelTheAntPaintsAndTurnsRight) {
  // Position, heading, colour, timer; 100 keeps a colour change out of this move.
  TAnt ant{10, 10, 1, 0, 12, 100};
  ants.MoveAnt(ant, random);
  EXPECT_EQ(ants.Canvas().GetPixel(10, 10), 12);
  EXPECT_EQ(ant.X, 10);
  EXPECT_EQ(ant.Y, 11);
  EXPECT_EQ(ant.DY, 1);
  // Pixel (10, 10) is the upper half of text cell (10, 5).
  EXPECT_EQ(TScreen::At(10, 5), platform::MakeCell(0xDF, 0x0C));
}

TEST_F(AntTest, OnALitPixelTheAntDarkensItAndTurnsLeft) {
  // Lights both halves of cell (10, 5), to show that only the ant's own pixel goes dark.
  ants.Canvas().PutPixel(10, 11, 3);
  ants.Canvas().PutPixel(10, 10, 3);
  TAnt ant{10, 11, 1, 0, 12, 100};
  ants.MoveAnt(ant, random);
  EXPECT_EQ(ants.Canvas().GetPixel(10, 11), 0);
  EXPECT_EQ(ant.X, 10);
  EXPECT_EQ(ant.Y, 10);
  EXPECT_EQ(ant.DY, -1);
  EXPECT_EQ(TScreen::At(10, 5), platform::MakeCell(0xDF, 0x03)) << "upper lit, lower dark";
}

TEST_F(AntTest, TheAntWrapsAtTheEdges) {
  struct Case {
    TAnt Start;
    int X, Y;
  };
  // Dark pixels: (1,0) turns to (0,1), (0,1) to (-1,0), (-1,0) to (0,-1), (0,-1) to (1,0).
  const Case cases[] = {
      {{5, 49, 1, 0, 1, 100}, 5, 0},
      {{0, 5, 0, 1, 1, 100}, 79, 5},
      {{5, 0, -1, 0, 1, 100}, 5, 49},
      {{79, 5, 0, -1, 1, 100}, 0, 5},
  };
  // The canvas is shared by the cases, but each starts on a different pixel, still dark. In the
  // first, the ant turns down from row 49 and comes out on row 0.
  for (const Case& c : cases) {
    TAnt ant = c.Start;
    ants.MoveAnt(ant, random);
    EXPECT_EQ(ant.X, c.X) << c.Start.X << "," << c.Start.Y;
    EXPECT_EQ(ant.Y, c.Y) << c.Start.X << "," << c.Start.Y;
  }
}

TEST_F(AntTest, TheColourChangesWhenTheTimerRunsOut) {
  TAnt ant{20, 20, 1, 0, 4, 1};
  // The timer becomes 1000 + 2500 and the colour 8 + 1; adding 1 keeps a draw of 0 from giving
  // colour 0, which is dark. The pixel gets 9, so the change comes before the painting.
  random.Values = {2500, 8};
  ants.MoveAnt(ant, random);
  EXPECT_EQ(ant.Timer, 3500);
  EXPECT_EQ(ant.Colour, 9);
  EXPECT_EQ(ants.Canvas().GetPixel(20, 20), 9);
}

TEST(GraphCanvas, ShowsTwoPixelsPerCell) {
  platform::GraphCanvas canvas;
  EXPECT_EQ(canvas.InitGraph(0, 25), platform::GraphCanvas::grNotDetected);
  EXPECT_FALSE(canvas.IsOpen());
  ASSERT_EQ(canvas.InitGraph(4, 2), platform::GraphCanvas::grOk);
  canvas.PutPixel(0, 0, 5);
  canvas.PutPixel(0, 1, 5);
  canvas.PutPixel(1, 1, 14);
  canvas.PutPixel(9, 9, 1);  // outside: nothing
  EXPECT_EQ(canvas.CellAt(0, 0), platform::MakeCell(0xDB, 0x05));
  // Upper pixel dark, lower 14: the upper half block has foreground 0 on background 14, hence E0h.
  EXPECT_EQ(canvas.CellAt(1, 0), platform::MakeCell(0xDF, 0xE0));
  EXPECT_EQ(canvas.CellAt(2, 0), platform::MakeCell(0x20, 0x00));
  EXPECT_EQ(canvas.GetPixel(9, 9), 0);
  EXPECT_EQ(canvas.GetMaxY(), 3);
  canvas.CloseGraph();
  EXPECT_EQ(canvas.GetMaxX(), -1);
}

}  // namespace
