// The bytes that draw PC cells on a terminal: how each PC attribute looks in
// the terminal's colours, and the output of changed runs of cells with a
// cursor address or an attribute change only where one is needed.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cell_diff.h"
#include "platform/terminal_glyphs.h"

namespace platform {

// How a PC attribute shows. Colours are the terminal's numbers (ANSI: 0 black,
// 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white, 8-15 their
// bright forms); -1 on a terminal without colour.
struct TerminalLook {
  int Foreground = -1, Background = -1;
  bool Bold = false, Reverse = false, Underline = false;
  bool operator==(const TerminalLook&) const = default;
};

// colors: how many the terminal has. With 16 or more the bright PC colours are
// 8-15 and attribute bit 7 is a bright background; with 8 a bright foreground
// is bold and bit 7 is ignored; with fewer there is no colour and the
// attribute is read as a monochrome adapter's: a background other than black
// is reverse video, blue on black is underlined, a bright foreground other
// than dark grey is bold.
TerminalLook LookOf(std::uint8_t attribute, int colors);

// A terminal description's sequence without its padding ("$<5>", "$<2*/>"):
// a terminal emulator needs no delays, and the text would show.
std::string WithoutPadding(std::string_view sequence);

// The terminal's sequences; an empty one is one the terminal does not have.
struct TerminalCodes {
  int Colors = 0;             // 0 when the terminal cannot set colours
  std::string Reset;          // sgr0: every attribute off
  std::string DefaultColors;  // op: the terminal's own colours
  std::string Bold, Reverse, Underline;
  // How each CP437 byte goes out, and the sequences that switch the
  // line-drawing set on and off (for glyphs with LineDrawing set).
  const GlyphTable* Glyphs = &Utf8Glyphs();
  std::string LineDrawingOn, LineDrawingOff;
  std::function<std::string(int color)> Foreground, Background;  // setaf, setab
  std::function<std::string(int row, int col)> Address;          // cup
  // Writing the bottom-right cell scrolls the screen (automatic margins
  // without the delayed wrap); that cell is then never written.
  bool CornerScrolls = false;
};

class TerminalOutput {
 public:
  explicit TerminalOutput(TerminalCodes codes);
  int Colors() const { return codes_.Colors; }

  // Appends the bytes that show the runs of cells (from CellDiff::TakeChanges).
  void Send(const CellDiff& cells, const std::vector<CellRun>& runs, std::string& out);
  // Appends a cursor address unless the cursor is there already.
  void MoveTo(int row, int col, std::string& out);
  // Appends what gives the terminal back its own attributes and colours.
  void Leave(std::string& out);
  // Where the cursor is and what attribute is set are no longer known: after
  // output of others (curses, a child program) or a resize.
  void Forget();

 private:
  void SendRun(const CellDiff& cells, const CellRun& run, std::string& out);
  void SetAttribute(std::uint8_t attribute, std::string& out);

  TerminalCodes codes_;
  std::array<TerminalLook, 256> looks_{};               // by attribute byte
  std::vector<std::string> foregrounds_, backgrounds_;  // by colour number
  int row_ = -1, col_ = -1;                             // the terminal's cursor; -1: not known
  int attribute_ = -1;                // the attribute byte last set; -1: not known
  std::optional<TerminalLook> look_;  // the look last set
  // Whether the line-drawing set is on; nullopt: not known (after a reset
  // of every attribute, which switches it off on some terminals only).
  std::optional<bool> lineDrawing_;
  void SetLineDrawing(bool on, std::string& out);
};

}  // namespace platform
