/*
 * Checks the mapping between CP437 bytes and Unicode characters in both directions. Bytes 1 to 255
 * must survive the round trip, while the reverse direction also accepts control characters and
 * look-alikes and gives -1 for what CP437 lacks.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace platform {
namespace {

TEST(Cp437, EveryByteComesBackFromItsGlyph) {
  // Starts at 1 because byte 0 shows as a space, and a space maps back to 0x20.
  for (int b = 1; b < 256; ++b) {
    auto byte = static_cast<std::uint8_t>(b);
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(byte)), b) << "byte " << b;
  }
}

TEST(Cp437, GlyphsOtherThanZeroAreDistinct) {
  std::set<char32_t> glyphs;
  for (int b = 1; b < 256; ++b) glyphs.insert(Cp437ToUnicode(static_cast<std::uint8_t>(b)));
  EXPECT_EQ(glyphs.size(), 255u);
}

TEST(Cp437, ZeroShowsAsSpaceAndSpaceIsTwentyHex) {
  EXPECT_EQ(Cp437ToUnicode(0x00), U' ');
  EXPECT_EQ(UnicodeToCp437(U' '), 0x20);
}

TEST(Cp437, SampleGlyphs) {
  struct Case {
    std::uint8_t Byte;
    char32_t Glyph;
  };
  const Case cases[] = {
      {0x01, U'☺'}, {0x0A, U'◙'}, {0x10, U'►'}, {0x1F, U'▼'}, {0x41, U'A'},
      {0x7F, U'⌂'}, {0x80, U'Ç'}, {0x82, U'é'}, {0x9E, U'₧'}, {0xB0, U'░'},
      {0xB3, U'│'}, {0xC4, U'─'}, {0xC9, U'╔'}, {0xDB, U'█'}, {0xE1, U'ß'},
      {0xEA, U'Ω'}, {0xF0, U'≡'}, {0xFB, U'√'}, {0xFE, U'■'}, {0xFF, U'\u00A0'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp437ToUnicode(c.Byte), c.Glyph) << "byte " << int{c.Byte};
    EXPECT_EQ(UnicodeToCp437(c.Glyph), c.Byte) << "byte " << int{c.Byte};
  }
}

// These hold in one direction alone: a newline gives 0x0A, though that byte's glyph is ◙, and β
// gives 0xE1, whose glyph is ß.
TEST(Cp437, ControlCharactersAndLookAlikesMapToTheirByte) {
  struct Case {
    char32_t Ch;
    int Byte;
  };
  const Case cases[] = {
      {U'\n', 0x0A}, {U'\x01', 0x01}, {U'\x7F', 0x7F}, {U'β', 0xE1}, {U'μ', 0xE6}, {U'∑', 0xE4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UnicodeToCp437(c.Ch), c.Byte) << "U+" << std::hex << static_cast<std::uint32_t>(c.Ch);
}

TEST(Cp437, CharactersCp437DoesNotHave) {
  // 0x110000 is one past the last Unicode code point.
  for (char32_t ch : {U'€', U'中', U'ő', U'\u00A9', U'\uFFFD', char32_t{0x110000}}) {
    EXPECT_EQ(UnicodeToCp437(ch), -1) << "U+" << std::hex << static_cast<std::uint32_t>(ch);
  }
}

}  // namespace
}  // namespace platform
