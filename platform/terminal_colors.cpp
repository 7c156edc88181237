/*
 * Numbers a colour pair for each foreground and background by formula, so that the constructor's
 * list and StyleOf agree without a lookup table. Both go through PairNumber, which depends on the
 * depth and pair limit fixed at construction.
 */
#include "platform/terminal_colors.h"

namespace platform {

namespace {

// The terminal colour of each PC colour 0-7 (PC 1 is blue, ANSI 1 red).
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr int kBright = 8;

int DepthOf(int colors) {
  if (colors >= 16) return 16;
  return colors >= 8 ? 8 : 0;
}

}  // namespace

TerminalColors::TerminalColors(int colors, int pairs) : depth_(DepthOf(colors)), pairLimit_(pairs) {
  for (int fg = 0; fg < depth_; ++fg) {
    for (int bg = 0; bg < depth_; ++bg) {
      int number = PairNumber(fg, bg);
      if (number != 0) pairs_.push_back({number, fg, bg});
    }
  }
}

// Pair 0 is the terminal's own colours and is never set up.
int TerminalColors::PairNumber(int foreground, int background) const {
  // With 8 colours the numbers run from 1 to 64; at a limit of 64, white on white (64) falls back
  // to 0.
  int number = 1 + foreground * depth_ + background;
  return number < pairLimit_ ? number : 0;
}

// Attribute 1Eh is bright yellow on blue: with 8 colours pair 1 + 3 * 8 + 4 = 29 in bold, with 16
// pair 1 + 11 * 16 + 4 = 181.
TerminalStyle TerminalColors::StyleOf(std::uint8_t attribute) const {
  int pcForeground = attribute & 0x0F;
  int pcBackground = (attribute >> 4) & 0x0F;
  bool brightForeground = pcForeground & kBright;
  TerminalStyle style;
  if (depth_ == 0) {
    style.Bold = brightForeground;
    style.Reverse = (pcBackground & 0x07) != 0;
    return style;
  }
  int foreground = kAnsiOfPc[pcForeground & 0x07];
  int background = kAnsiOfPc[pcBackground & 0x07];
  if (depth_ == 16) {
    if (brightForeground) foreground += kBright;
    if (pcBackground & kBright) background += kBright;
  } else {
    style.Bold = brightForeground;
  }
  style.Pair = PairNumber(foreground, background);
  return style;
}

}  // namespace platform
