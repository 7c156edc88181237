/*
 * Pixels lie row by row in one vector, two pixel rows to each text row, and CellAt folds such a
 * pair into a character and its colours.
 */
#include "platform/graph_canvas.h"

namespace platform {

namespace {

constexpr std::uint8_t kSpace = 0x20, kFullBlock = 0xDB, kUpperHalf = 0xDF;

}  // namespace

int GraphCanvas::InitGraph(int columns, int rows) {
  // Closing first means a refused size also ends any earlier screen.
  CloseGraph();
  if (columns <= 0 || rows <= 0) return grNotDetected;
  width_ = columns;
  height_ = rows * 2;
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
  return grOk;
}

void GraphCanvas::CloseGraph() {
  width_ = height_ = 0;
  pixels_.clear();
}

std::uint8_t GraphCanvas::GetPixel(int x, int y) const {
  // While closed both sizes are 0, so every coordinate stops here and the empty vector is not
  // indexed.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

void GraphCanvas::PutPixel(int x, int y, std::uint8_t colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
          static_cast<std::size_t>(x)] = colour & 0x0F;
}

Cell GraphCanvas::CellAt(int column, int row) const {
  std::uint8_t upper = GetPixel(column, 2 * row), lower = GetPixel(column, 2 * row + 1);
  if (upper == lower) return upper == 0 ? MakeCell(kSpace, 0x00) : MakeCell(kFullBlock, upper);
  // Upper 4 over lower 1 gives attribute 0x14: background 1, foreground 4.
  return MakeCell(kUpperHalf, static_cast<std::uint8_t>(lower << 4 | upper));
}

}  // namespace platform
