// The Ant saver: four ants walking on the graphics screen. An ant on a dark
// pixel paints it in its colour and turns clockwise; on a lit pixel it
// darkens it and turns counter-clockwise (Y grows downwards); each ant
// changes its colour now and then.
#pragma once
#include <array>
#include <cstdint>

#include "platform/graph_canvas.h"
#include "savers/saver_random.h"

struct TAnt {
  int X = 0, Y = 0;
  int DX = 0, DY = 0;  // each -1, 0 or 1
  std::uint8_t Colour = 1;
  int Timer = 1;  // steps until the next colour change
};

struct TTurn {
  int DX, DY;
};
// The new direction on a lit (colour > 0) or dark pixel, by the old one.
TTurn AntTurn(bool lit, int dx, int dy);

class TAntSaver {
 public:
  static constexpr int kAnts = 4;

  // Starts graphics on the text screen of columns x rows and places the
  // ants; false (GraphOk) when graphics cannot be started.
  bool Start(int columns, int rows, TRandom& random);
  // Eight passes of the four ants, each pixel drawn on the text screen.
  void Step(TRandom& random);
  void Stop() { canvas_.CloseGraph(); }
  // One move of one ant: its colour timer, the pixel under it, the turn and
  // the step on, wrapping at the edges.
  void MoveAnt(TAnt& ant, TRandom& random);

  bool GraphOk = false;
  int MaxX = 0, MaxY = 0;
  std::array<TAnt, kAnts> Ants{};
  const platform::GraphCanvas& Canvas() const { return canvas_; }
  platform::GraphCanvas& Canvas() { return canvas_; }

 private:
  void ShowPixel(int x, int y);

  platform::GraphCanvas canvas_;
};
