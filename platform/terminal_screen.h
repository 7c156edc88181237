// The screen on a real terminal: ncursesw sets it up and gives its
// sequences; PC cells go out as their glyphs (UTF-8, or as the terminal's
// locale and line-drawing set allow) in the PC colours, only changed cells,
// one write per flush; the mouse is reported by the terminal.
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cell_diff.h"
#include "platform/screen.h"
#include "platform/terminal_output.h"

namespace platform {

class TerminalScreen : public Screen {
 public:
  // Takes over the terminal open as fd (for writing): curses in raw mode
  // without its own key decoding, colours set up, mouse reporting on. Throws
  // std::runtime_error when curses cannot use the terminal.
  explicit TerminalScreen(int fd);
  // Mouse reporting off, cursor back to normal, curses ended.
  ~TerminalScreen() override;
  TerminalScreen(const TerminalScreen&) = delete;
  TerminalScreen& operator=(const TerminalScreen&) = delete;

  int Columns() const override { return cells_.Columns(); }
  int Rows() const override { return cells_.Rows(); }
  bool HasColors() const override { return output_.Colors() > 0; }
  void WriteCells(int row, int col, const Cell* cells, int count) override;
  void SetCursor(int row, int col) override;
  void SetCursorShape(CursorShape shape) override { shape_ = shape; }
  // Sends the changed cells and the cursor; with no change it sends nothing.
  void Flush() override;
  void Beep() override;
  // Sends the terminal's keypad-transmit or keypad-local sequence when the
  // mode changes; a child program gets the terminal with the keypad local.
  void SetKeypadTransmit(bool on) override;
  void Suspend() override;
  void Resume() override;
  void SuspendForChild() override;

  // Reads the terminal's size; when it changed, the cells take the new size
  // (blank) and the next flush repaints everything.
  void UpdateSize();

 private:
  struct Curses;

  // Where the terminal's cursor is to be; Hidden (at -1, -1) when not shown.
  struct CursorState {
    int Row = -1, Col = -1;
    CursorShape Shape = CursorShape::Hidden;
    bool operator==(const CursorState&) const = default;
  };

  CursorState WantedCursor() const;
  // curs_set's level for a shape: with a shape sequence it only shows or
  // hides; without one, 2 (very visible) stands for the block.
  int Visibility(CursorShape shape) const;
  // Appends the cursor's position, visibility and shape to out_.
  void SendCursor(const CursorState& wanted);
  // Blank screen for us and for curses; after endwin, also back into curses' modes.
  void ClearTerminal();
  void Write(std::string_view sequence);
  void WriteOut();  // out_ to the terminal, then empty

  std::unique_ptr<Curses> curses_;
  GlyphTable glyphs_;  // how the cells' characters go out
  TerminalOutput output_;
  std::string enableLineDrawing_;  // sent after every clear; "" when not needed
  CellDiff cells_;
  std::string out_;  // bytes on their way to the terminal
  // The sequences for the cursor's visibility levels 0-2 (as for curs_set);
  // level 2 starts with level 1's: some terminals' "very visible" sequence
  // does not show a hidden cursor.
  std::array<std::string, 3> visibility_;
  int cursorRow_ = 0, cursorCol_ = 0;
  CursorShape shape_ = CursorShape::Hidden;
  // The terminal's sequences that set the cursor's shape (DECSCUSR) and put
  // back its own; nullptr when its description has none.
  const char* shapeSequence_ = nullptr;
  const char* shapeReset_ = nullptr;
  // What the terminal shows now; nullopt: not known, send it anew.
  std::optional<CursorState> sentCursor_;
  std::optional<CursorShape> sentShape_;  // the last shape set by shapeSequence_
  bool suspended_ = false;
  // The terminal's sequences for keypad transmit and local ("" if none).
  std::string keypadOn_, keypadOff_;
  std::string clearScreen_;  // clears and homes the cursor ("" if none)
  bool keypadTransmit_ = false;
};

}  // namespace platform
