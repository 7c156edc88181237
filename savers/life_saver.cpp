/*
 * Keeps two generations in one array, reading one while writing the other. Create allocates them
 * and Seed fills generation 0. Step then computes, draws, wraps the borders and swaps the roles.
 */
#include "savers/life_saver.h"

#include <new>
#include <utility>

#include "savers/text_cells.h"

namespace {

constexpr std::uint8_t kFullBlock = 0xDB;

}  // namespace

std::unique_ptr<TLifeSaver> TLifeSaver::Create(int columns, int rows) {
  if (rows <= 0 || columns <= 0) return nullptr;
  std::size_t size = 2 * static_cast<std::size_t>(rows + 2) * static_cast<std::size_t>(columns);
  std::unique_ptr<std::uint8_t[]> grid(new (std::nothrow) std::uint8_t[size]());
  if (grid == nullptr) return nullptr;
  return std::unique_ptr<TLifeSaver>(new TLifeSaver(columns, rows, std::move(grid)));
}

TLifeSaver::TLifeSaver(int columns, int rows, std::unique_ptr<std::uint8_t[]> grid)
    : columns_(columns), rows_(rows), cells_((rows + 2) * columns), grid_(std::move(grid)) {}

void TLifeSaver::Seed(TRandom& random) {
  for (int q = 0; q < cells_; ++q) Cell(0, q) = random.Random(8) == 0 ? 1 : 0;
}

std::uint8_t TLifeSaver::Neighbour(int q, int offset) const {
  // Adding cells_ keeps the left operand of % from going negative: with 80 columns, q = 80 and
  // offset -81 give -1, which becomes the last cell.
  int at = (q + offset + cells_) % cells_;
  return grid_[static_cast<std::size_t>(LifeCur * cells_ + at)];
}

void TLifeSaver::Step(TRandom& random) {
  const int c = columns_;
  const int neighbours[8] = {-c - 1, -c, -c + 1, -1, 1, c - 1, c, c + 1};
  for (int q = c; q < rows_ * c + c; ++q) {
    int n = 0;
    for (int offset : neighbours) n += Neighbour(q, offset);
    std::uint8_t live = n == 3 ? 1 : n == 2 ? Cell(LifeCur, q) : 0;
    Cell(LifeNext, q) = live;
    // Grid row 0 is a border without a place on the screen, hence q - c.
    text_cells::Put(q - c, live ? kFullBlock : ' ', LifeAttr);
  }
  if (random.Random(10) == 0) Cell(LifeNext, random.Random(cells_)) = 1;
  if (random.Random(200) == 0) ChangeColours(random);
  // Must follow the random birth, so that a birth in an edge row reaches its border copy, and
  // precede the swap, as it works on LifeNext. A birth in a border row is overwritten here.
  WrapBorders();
  std::swap(LifeCur, LifeNext);
}

void TLifeSaver::ChangeColours(TRandom& random) {
  if (random.Random(2) == 1)
    LifeAttr = static_cast<std::uint8_t>((LifeAttr & 0xF0) | random.Random(16));
  else
    LifeAttr = static_cast<std::uint8_t>((LifeAttr & 0x0F) | random.Random(16) << 4);
  if ((LifeAttr & 0x0F) == LifeAttr >> 4) ++LifeAttr;
}

void TLifeSaver::WrapBorders() {
  const int c = columns_;
  for (int q = 0; q < c; ++q) {
    Cell(LifeNext, q) = Cell(LifeNext, rows_ * c + q);
    Cell(LifeNext, rows_ * c + c + q) = Cell(LifeNext, c + q);
  }
}
