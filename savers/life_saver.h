// The Life saver: Conway's game of Life in block characters, one generation
// per step, on a grid whose top and bottom rows join and whose row ends run
// on into the next row (the cells are numbered row-major).
#pragma once
#include <cstdint>
#include <memory>

#include "savers/saver_random.h"

class TLifeSaver {
 public:
  // Two generations of (rows + 2) x columns cells (1 live, 0 dead); rows 0
  // and rows + 1 are the wrapped borders. Null when the memory cannot be had.
  static std::unique_ptr<TLifeSaver> Create(int columns, int rows);

  // Generation 0: every cell live with probability 1/8.
  void Seed(TRandom& random);
  // One generation: counts from LifeCur into LifeNext and draws each cell
  // (DBh live, space dead, in LifeAttr); a random cell comes alive now and
  // then, the colours change now and then; the borders of LifeNext wrap;
  // then the generations swap.
  void Step(TRandom& random);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  int Cells() const { return cells_; }
  // Cell q of generation g (0 or 1), 0..Cells() - 1.
  std::uint8_t& Cell(int g, int q) { return grid_[static_cast<std::size_t>(g * cells_ + q)]; }

  std::uint8_t LifeCur = 0, LifeNext = 1;
  std::uint8_t LifeAttr = 0x70;

 private:
  TLifeSaver(int columns, int rows, std::unique_ptr<std::uint8_t[]> grid);
  // The neighbour at q + offset; an index past either end of the grid wraps
  // round to the other end.
  std::uint8_t Neighbour(int q, int offset) const;
  void ChangeColours(TRandom& random);
  void WrapBorders();

  int columns_, rows_, cells_;
  std::unique_ptr<std::uint8_t[]> grid_;
};
