// A graphics screen of our own on the text screen, for the drawing calls of
// the PC's graphics library: every text cell shows two pixels, one above the
// other, as a half-block character whose foreground is the upper pixel's
// colour and whose background is the lower one's (16 colours, 0 black).
#pragma once
#include <cstdint>
#include <vector>

#include "platform/cell.h"

namespace platform {

class GraphCanvas {
 public:
  static constexpr int grOk = 0;
  static constexpr int grNotDetected = -2;

  // Starts graphics on a text screen of columns x rows cells: columns x
  // 2 rows pixels, all black. Returns grOk, or grNotDetected (and stays
  // closed) for a screen without cells.
  int InitGraph(int columns, int rows);
  void CloseGraph();
  bool IsOpen() const { return width_ > 0; }

  // The largest coordinates; -1 while closed.
  int GetMaxX() const { return width_ - 1; }
  int GetMaxY() const { return height_ - 1; }
  // The colour of a pixel; 0 outside the screen.
  std::uint8_t GetPixel(int x, int y) const;
  // Sets a pixel to colour (its low four bits); nothing outside the screen.
  void PutPixel(int x, int y, std::uint8_t colour);

  // The text cell (column, row) that shows pixels (column, 2 row) and
  // (column, 2 row + 1): a space on black when both are black, a full
  // block when both have one colour, else an upper half block DFh.
  Cell CellAt(int column, int row) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace platform
