// An in-memory terminal for tests: a grid of cells that renders rows as text.
#pragma once
#include <string>
#include <vector>

#include "platform/screen.h"

namespace platform {

// Records what a program asks of its screen so that a test can check it afterwards. Cells, cursor
// and modes hold the latest state, while flushes, beeps and suspensions for a child are running
// counts that no inline method resets. A test therefore compares counts before and after a step.
class FakeScreen : public Screen {
 public:
  FakeScreen(int columns = 80, int rows = 25);

  int Columns() const override { return columns_; }
  int Rows() const override { return rows_; }
  bool HasColors() const override { return colors_; }
  void SetColors(bool on) { colors_ = on; }
  void WriteCells(int row, int col, const Cell* cells, int count) override;
  // Stored as given, without a check against the grid's size, so a test sees the exact position
  // asked for.
  void SetCursor(int row, int col) override {
    cursorRow_ = row;
    cursorCol_ = col;
  }
  void SetCursorShape(CursorShape shape) override { shape_ = shape; }
  void Flush() override { ++flushes_; }
  void Beep() override { ++beeps_; }
  void SetKeypadTransmit(bool on) override { keypadTransmit_ = on; }
  void Suspend() override { suspended_ = true; }
  void Resume() override { suspended_ = false; }
  // Leaves the same suspended state as Suspend; only the count tells a test which of the two was
  // called, and Resume does not lower it.
  void SuspendForChild() override {
    suspended_ = true;
    ++clears_;
  }

  // Changes the size as a terminal resize would; the contents are cleared.
  void Resize(int columns, int rows);

  Cell At(int row, int col) const;
  // Row as CP437 bytes, one per cell.
  std::string Text(int row) const;
  std::uint8_t AttrAt(int row, int col) const { return CellAttr(At(row, col)); }
  int CursorRow() const { return cursorRow_; }
  int CursorCol() const { return cursorCol_; }
  CursorShape Shape() const { return shape_; }
  int Flushes() const { return flushes_; }
  int Beeps() const { return beeps_; }
  bool Suspended() const { return suspended_; }
  int ClearsForChild() const { return clears_; }
  bool KeypadTransmit() const { return keypadTransmit_; }

 private:
  int columns_, rows_;
  std::vector<Cell> cells_;
  int cursorRow_ = 0, cursorCol_ = 0;
  CursorShape shape_ = CursorShape::Hidden;
  int flushes_ = 0, beeps_ = 0, clears_ = 0;
  bool suspended_ = false;
  bool keypadTransmit_ = false;
  bool colors_ = true;
};

}  // namespace platform
