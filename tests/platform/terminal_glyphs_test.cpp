#include "platform/terminal_glyphs.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// ISO 8859-1: the characters up to U+00FF as one byte each.
std::optional<std::string> Latin1(char32_t ch) {
  if (ch > 0xFF) return std::nullopt;
  return std::string(1, static_cast<char>(ch));
}

// A VT100's line-drawing set, as its terminal description gives it.
constexpr char kVt100Acsc[] = "``aaffggjjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";

TEST(NarrowGlyphs, EachByteAsTheLocaleTheLineDrawingSetOrAsciiHaveIt) {
  struct Case {
    bool latin1;
    const char* acsc;
    std::uint8_t byte;
    Glyph glyph;
  };
  const Case cases[] = {
      {true, kVt100Acsc, 'A', {"A", false}},
      {true, kVt100Acsc, 0x81, {"\xFC", false}},  // u umlaut: the locale has it
      {true, kVt100Acsc, 0xF8, {"\xB0", false}},  // degree sign: the locale first
      {true, kVt100Acsc, 0xC9, {"l", true}},      // double frame corner: single one
      {true, kVt100Acsc, 0xCD, {"q", true}},
      {true, kVt100Acsc, 0xBA, {"x", true}},
      {true, kVt100Acsc, 0xC5, {"n", true}},
      {true, kVt100Acsc, 0xB1, {"a", true}},   // shade: checkerboard
      {true, kVt100Acsc, 0x04, {"`", true}},   // diamond
      {true, kVt100Acsc, 0xFE, {"#", false}},  // small square: neither has it
      {true, "qQ", 0xC4, {"Q", true}},         // the terminal's own character
      {true, "qQ", 0xC9, {"+", false}},        // a corner it does not have
      {false, "", 0x81, {"u", false}},
      {false, "", 0xC9, {"+", false}},
      {false, "", 0xCD, {"=", false}},
      {false, "", 0xC4, {"-", false}},
      {false, "", 0xBA, {"|", false}},
      {false, "", 0xDB, {"#", false}},
      {false, "", 0x18, {"^", false}},
      {false, "", 0x00, {" ", false}},
      {false, "", 0x7F, {"^", false}},
      {false, kVt100Acsc, 0x18, {"^", false}},  // no arrows in a VT100's set
  };
  for (const Case& c : cases) {
    GlyphTable table = NarrowGlyphs(c.latin1 ? Encoder(Latin1) : Encoder(), c.acsc);
    const Glyph& g = table[c.byte];
    EXPECT_EQ(g.Text, c.glyph.Text) << std::hex << int{c.byte} << " " << c.acsc;
    EXPECT_EQ(g.LineDrawing, c.glyph.LineDrawing) << std::hex << int{c.byte} << " " << c.acsc;
  }
}

// Whatever the encoding offers, a glyph is one printable column: never a
// control byte that would move the cursor.
TEST(NarrowGlyphs, EveryGlyphIsOnePrintableCharacter) {
  // An encoding that gives control bytes for some characters.
  Encoder controls = [](char32_t ch) -> std::optional<std::string> {
    if (ch == U'\u263A') return std::string("\x01");
    if (ch == U'\u00C7') return std::string("\x85");
    return std::nullopt;
  };
  for (const Encoder& encode : {Encoder(), Encoder(Latin1), controls}) {
    GlyphTable table = NarrowGlyphs(encode, "");
    for (int byte = 0; byte < 256; ++byte) {
      const std::string& text = table[static_cast<std::size_t>(byte)].Text;
      ASSERT_EQ(text.size(), 1u) << byte;
      auto c = static_cast<unsigned char>(text[0]);
      EXPECT_TRUE(c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0))
          << byte << " gives " << int{c};
    }
  }
}

}  // namespace
}  // namespace platform
