/*
 * Moves ants over a pixel canvas and copies the text cell of each changed pixel to the screen.
 * Start must succeed before Step does anything. Each move reads the pixel, flips it, looks up the
 * new direction and steps on.
 */
#include "savers/ant_saver.h"

#include "tv/screen.h"

namespace {

constexpr int kPasses = 8;

// Indexed by old DX + 1, then old DY + 1.
constexpr TTurn kLitTurns[3][3] = {
    {{1, 0}, {0, 1}, {0, 1}},
    {{-1, 0}, {-1, 0}, {1, 0}},
    {{1, 0}, {0, -1}, {0, 1}},
};
constexpr TTurn kDarkTurns[3][3] = {
    {{0, 1}, {0, -1}, {1, 0}},
    {{1, 0}, {0, -1}, {-1, 0}},
    {{0, 1}, {0, 1}, {1, 0}},
};

int Wrapped(int v, int max) {
  if (v > max) return 0;
  if (v < 0) return max;
  return v;
}

}  // namespace

// Adding 1 maps -1..1 onto indexes 0..2. Every table entry is a single straight step, so an ant
// that starts diagonal or standing still goes straight from its first turn.
TTurn AntTurn(bool lit, int dx, int dy) { return (lit ? kLitTurns : kDarkTurns)[dx + 1][dy + 1]; }

bool TAntSaver::Start(int columns, int rows, TRandom& random) {
  GraphOk = canvas_.InitGraph(columns, rows) == platform::GraphCanvas::grOk;
  if (!GraphOk) return false;
  for (TAnt& ant : Ants) {
    MaxX = canvas_.GetMaxX();
    MaxY = canvas_.GetMaxY();
    ant.X = random.Random(MaxX);
    ant.Y = random.Random(MaxY);
    ant.DX = random.Random(3) - 1;
    ant.DY = random.Random(3) - 1;
    ant.Timer = 1;
  }
  return true;
}

void TAntSaver::Step(TRandom& random) {
  if (!GraphOk) return;
  for (int pass = 0; pass < kPasses; ++pass)
    for (TAnt& ant : Ants) MoveAnt(ant, random);
}

void TAntSaver::MoveAnt(TAnt& ant, TRandom& random) {
  if (--ant.Timer == 0) {
    ant.Timer = random.Random(5000) + 1000;
    // Colours run from 1 to 15, as 0 would leave the pixel dark.
    ant.Colour = static_cast<std::uint8_t>(random.Random(15) + 1);
  }
  bool lit = canvas_.GetPixel(ant.X, ant.Y) > 0;
  canvas_.PutPixel(ant.X, ant.Y, lit ? 0 : ant.Colour);
  ShowPixel(ant.X, ant.Y);
  TTurn turn = AntTurn(lit, ant.DX, ant.DY);
  ant.DX = turn.DX;
  ant.DY = turn.DY;
  ant.X = Wrapped(ant.X + ant.DX, MaxX);
  ant.Y = Wrapped(ant.Y + ant.DY, MaxY);
}

void TAntSaver::ShowPixel(int x, int y) {
  // Two pixel rows share one text row: y 6 and 7 both give row 3.
  platform::Cell cell = canvas_.CellAt(x, y / 2);
  TScreen::Write(x, y / 2, &cell, 1, false);
}
