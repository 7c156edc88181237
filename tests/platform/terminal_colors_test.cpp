/*
 * Checks how PC attribute bytes become a terminal's colour pairs, bold and reverse video. StyleOf
 * gives a pair number for an attribute, and ColorsOf finds that number in Pairs to recover the
 * colours to compare. The limits passed to the constructor decide how much of an attribute
 * survives.
 */
#include "platform/terminal_colors.h"

#include <gtest/gtest.h>

#include <set>

namespace platform {
namespace {

// Foreground and background of a style's pair; -1, -1 for pair 0.
std::pair<int, int> ColorsOf(const TerminalColors& colors, const TerminalStyle& style) {
  for (const ColorPair& p : colors.Pairs()) {
    if (p.Number == style.Pair) return {p.Foreground, p.Background};
  }
  return {-1, -1};
}

// The colours are in the terminal's numbering, where red is 1 and blue 4; the attribute has them
// the other way round. So 1Eh, background 1 and foreground 14, is expected as 4 and 11.
struct Case {
  std::uint8_t Attr;
  int Foreground, Background;
  bool Bold;
};

void ExpectStyles(const TerminalColors& colors, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    TerminalStyle style = colors.StyleOf(c.Attr);
    EXPECT_EQ(ColorsOf(colors, style), std::make_pair(c.Foreground, c.Background))
        << "attribute " << std::hex << int{c.Attr};
    EXPECT_EQ(style.Bold, c.Bold) << "attribute " << std::hex << int{c.Attr};
    EXPECT_FALSE(style.Reverse);
  }
}

TEST(TerminalColors, SixteenColoursShowBrightColoursAndBrightBackgrounds) {
  TerminalColors colors(256, 65536);
  ExpectStyles(colors, {
                           {0x07, 7, 0, false},   // light grey on black
                           {0x1E, 11, 4, false},  // yellow on blue
                           {0x4F, 15, 1, false},  // white on red
                           {0x30, 0, 6, false},   // black on cyan
                           {0x25, 5, 2, false},   // magenta on green
                           {0x68, 8, 3, false},   // dark grey on brown
                           {0x8F, 15, 8, false},  // bit 7: dark grey background
                           {0xF1, 4, 15, false},  // blue on white
                       });
  EXPECT_EQ(colors.Pairs().size(), 256u);
}

TEST(TerminalColors, EightColoursMakeBrightForegroundsBoldAndIgnoreBit7) {
  TerminalColors colors(8, 64);
  // In 9Eh the background 9 loses bit 7 and is blue, 4; the foreground 14 becomes 3 plus bold.
  ExpectStyles(colors, {
                           {0x07, 7, 0, false},
                           {0x0F, 7, 0, true},
                           {0x9E, 3, 4, true},
                           {0x4A, 2, 1, true},
                       });
}

TEST(TerminalColors, PairsStayWithinWhatTheTerminalHas) {
  struct Limits {
    int Colors, Pairs;
    std::size_t Expected;
  };
  // Pair 0 is never listed, so 64 pairs leave 63 for the 8 x 8 combinations and 256 leave 255 for
  // 16 x 16.
  for (Limits l :
       {Limits{8, 64, 63}, Limits{16, 256, 255}, Limits{16, 65536, 256}, Limits{8, 65536, 64}}) {
    TerminalColors colors(l.Colors, l.Pairs);
    // A set, so a number given out twice makes the count fall short.
    std::set<int> numbers;
    for (const ColorPair& p : colors.Pairs()) {
      EXPECT_GT(p.Number, 0);
      EXPECT_LT(p.Number, l.Pairs);
      numbers.insert(p.Number);
    }
    EXPECT_EQ(numbers.size(), l.Expected) << l.Colors << " colours, " << l.Pairs << " pairs";
  }
  // The one combination past the last pair falls back to the terminal's colours.
  EXPECT_EQ(TerminalColors(8, 64).StyleOf(0x77).Pair, 0);
}

TEST(TerminalColors, WithoutColourBackgroundsAreReverseVideo) {
  TerminalColors colors(0, 0);
  EXPECT_TRUE(colors.Pairs().empty());
  EXPECT_EQ(colors.StyleOf(0x07), (TerminalStyle{0, false, false}));
  EXPECT_EQ(colors.StyleOf(0x0F), (TerminalStyle{0, true, false}));
  EXPECT_EQ(colors.StyleOf(0x70), (TerminalStyle{0, false, true}));
  // Bit 7 alone leaves the background colour black, so nothing is reversed.
  EXPECT_EQ(colors.StyleOf(0x80), (TerminalStyle{0, false, false}));
}

}  // namespace
}  // namespace platform
