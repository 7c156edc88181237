// The terminal as a grid of PC text cells. The framework writes cells and
// flushes; the implementation sends only what changed since the last flush.
#pragma once
#include "platform/cell.h"

namespace platform {

enum class CursorShape { Hidden, Underline, Block };

class Screen {
 public:
  virtual ~Screen() = default;

  // The terminal's size in cells now; it changes when the terminal is resized.
  virtual int Columns() const = 0;
  virtual int Rows() const = 0;
  // False for a terminal without colours: attributes then show as reverse
  // video, bold and underline only.
  virtual bool HasColors() const = 0;

  // Stores count cells from (row, col) onwards; cells outside the terminal are dropped.
  virtual void WriteCells(int row, int col, const Cell* cells, int count) = 0;
  // Cursor position in cells and its shape; a position outside the terminal hides it.
  virtual void SetCursor(int row, int col) = 0;
  virtual void SetCursorShape(CursorShape shape) = 0;
  // Makes everything written visible.
  virtual void Flush() = 0;
  // The terminal bell, standing in for the PC speaker.
  virtual void Beep() = 0;
  // Puts the terminal's keypad in the mode in which it sends its own
  // sequences for each key (on) or plain digits and cursor keys (off).
  virtual void SetKeypadTransmit(bool on) = 0;

  // Hands the terminal to a child program (Suspend) and takes it back (Resume);
  // Resume repaints every cell.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
  // Suspend for a child program, which finds the terminal blank with the
  // cursor at its top left, as after a change of the video mode.
  virtual void SuspendForChild() = 0;
};

}  // namespace platform
