/*
 * Checks the UTF-8 encoder against fixed byte strings, then the decoder against the encoder and
 * against broken input. Bytes go in one at a time, so a character half received is state that
 * carries over from one call to the next, and the later tests look at how that state is given up.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

std::vector<char32_t> Decode(const std::string& bytes) {
  Utf8Decoder decoder;
  std::vector<char32_t> out;
  for (char c : bytes) {
    char32_t ch = 0;
    // The return value alone tells that a character is complete: U+0000 leaves ch at 0 just as an
    // unfinished sequence may.
    if (decoder.Feed(static_cast<std::uint8_t>(c), ch)) out.push_back(ch);
  }
  return out;
}

TEST(Utf8, EncodesEachLength) {
  struct Case {
    char32_t Ch;
    std::string Bytes;
  };
  const Case cases[] = {
      {U'A', "A"},
      {U'é', "\xC3\xA9"},
      {U'─', "\xE2\x94\x80"},
      {char32_t{0x1F600}, "\xF0\x9F\x98\x80"},
      {char32_t{0xD800}, "\xEF\xBF\xBD"},    // a surrogate is no character
      {char32_t{0x110000}, "\xEF\xBF\xBD"},  // past the last one
  };
  for (const Case& c : cases) {
    // The text already there shows that encoding appends and does not replace.
    std::string out = "x";
    AppendUtf8(out, c.Ch);
    EXPECT_EQ(out, "x" + c.Bytes) << "U+" << std::hex << static_cast<std::uint32_t>(c.Ch);
  }
}

TEST(Utf8, DecodesWhatItEncodesAtEveryLengthBoundary) {
  // Neighbours on both sides of each change of length: 7F takes one byte and 80 two, FFFF three
  // and 10000 four. D7FF and E000 enclose the surrogates.
  const char32_t boundaries[] = {0x00,   0x7F,   0x80,   0x7FF,   0x800,
                                 0xD7FF, 0xE000, 0xFFFF, 0x10000, 0x10FFFF};
  for (char32_t ch : boundaries) {
    std::string bytes;
    AppendUtf8(bytes, ch);
    EXPECT_EQ(Decode(bytes), std::vector<char32_t>{ch})
        << "U+" << std::hex << static_cast<std::uint32_t>(ch);
  }
}

// A byte that breaks off a sequence is not lost with it: in E2 94 C3 A9 the C3 ends the first
// character and begins the é.
TEST(Utf8, SkipsMalformedInput) {
  struct Case {
    const char* Name;
    std::string Bytes;
    std::vector<char32_t> Expected;
  };
  // clang-format off
  const Case cases[] = {
      {"stray continuation", "\x80" "A", {U'A'}},
      {"overlong slash", "\xC0\xAF" "A", {U'A'}},
      {"overlong three bytes", "\xE0\x80\xAF", {}},
      {"surrogate", "\xED\xA0\x80", {}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {}},
      {"invalid lead", "\xF8\x88\x80\x80\x80" "B", {U'B'}},
      {"cut short by ASCII", "\xC3" "A", {U'A'}},
      {"cut short by a lead", "\xE2\x94\xC3\xA9", {U'é'}},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(Decode(c.Bytes), c.Expected) << c.Name;
}

TEST(Utf8, PendingWhileACharacterArrives) {
  Utf8Decoder decoder;
  char32_t ch = 0;
  EXPECT_FALSE(decoder.Feed(0xE2, ch));
  EXPECT_FALSE(decoder.Feed(0x94, ch));
  EXPECT_TRUE(decoder.Pending());
  decoder.Reset();
  EXPECT_FALSE(decoder.Pending());
  EXPECT_FALSE(decoder.Feed(0x80, ch));  // the rest of the dropped character
  EXPECT_FALSE(decoder.Pending());
}

}  // namespace
}  // namespace platform
