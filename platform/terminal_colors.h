// How PC text attributes show on a curses terminal: the colour pairs to set up
// and the pair and attributes for each PC attribute byte.
#pragma once
#include <cstdint>
#include <vector>

namespace platform {

// The terminal's colour numbers are those of ANSI/curses: 0 black, 1 red,
// 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white, 8-15 their bright forms.
struct ColorPair {
  int Number = 0, Foreground = 0, Background = 0;
};

struct TerminalStyle {
  int Pair = 0;  // 0: the terminal's own colours
  bool Bold = false, Reverse = false;
  bool operator==(const TerminalStyle&) const = default;
};

class TerminalColors {
 public:
  // colors and pairs: what the terminal offers (curses' COLORS and
  // COLOR_PAIRS); colors 0 for a terminal without colour. With 16 colours or
  // more the bright PC colours are 8-15 and attribute bit 7 is a bright
  // background; with 8 a bright foreground is bold and bit 7 is ignored;
  // without colour a background other than black is reverse video.
  TerminalColors(int colors, int pairs);

  // The pairs to set up, one per foreground and background the terminal can
  // show together (a pair past the terminal's last is left out).
  const std::vector<ColorPair>& Pairs() const { return pairs_; }
  TerminalStyle StyleOf(std::uint8_t attribute) const;

 private:
  int PairNumber(int foreground, int background) const;

  int depth_;      // colours used: 16, 8 or 0
  int pairLimit_;  // the terminal's COLOR_PAIRS
  std::vector<ColorPair> pairs_;
};

}  // namespace platform
