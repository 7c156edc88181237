// The screen on a real terminal through ncursesw: PC cells drawn as their
// Unicode glyphs in the PC colours, only changed cells sent, the mouse
// reported by the terminal.
#pragma once
#include <array>
#include <memory>
#include <optional>

#include "platform/cell_diff.h"
#include "platform/screen.h"
#include "platform/terminal_colors.h"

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
  void WriteCells(int row, int col, const Cell* cells, int count) override;
  void SetCursor(int row, int col) override;
  void SetCursorShape(CursorShape shape) override { shape_ = shape; }
  // Sends the changed cells and the cursor; with no change it sends nothing.
  void Flush() override;
  void Beep() override;
  void Suspend() override;
  void Resume() override;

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
  void DrawRun(const CellRun& run);
  void SendCursor(const CursorState& wanted);
  void WriteSequence(const char* sequence);

  std::unique_ptr<Curses> curses_;
  std::array<TerminalStyle, 256> styles_{};  // by attribute byte
  CellDiff cells_;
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
};

}  // namespace platform
