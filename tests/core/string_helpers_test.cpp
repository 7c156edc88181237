// The shared text helpers: trimming, padding, removing characters, blank test.
#include "core/string_helpers.h"

#include <gtest/gtest.h>

namespace {

// Padding only fills up to the width and never cuts: "  ab  " has six characters and stays as it
// is at width 5, while four blanks gain one dot.
TEST(StringHelpersTest, TrimAndPad) {
  struct Case {
    std::string in;
    std::string trimmed, padLeft5, padRight5;
  };
  const Case cases[] = {
      {"  ab  ", "ab", "  ab  ", "  ab  "}, {"ab", "ab", "...ab", "ab..."},
      {"", "", ".....", "....."},           {"    ", "", ".    ", "    ."},
      {" a b ", "a b", " a b ", " a b "},
  };
  for (const Case& c : cases) {
    // The helpers change their argument in place, so each gets its own copy.
    std::string t = c.in, l = c.in, r = c.in;
    TrimChar(t, ' ');
    PadLeft(l, 5, '.');
    PadRight(r, 5, '.');
    EXPECT_EQ(t, c.trimmed) << '"' << c.in << '"';
    EXPECT_EQ(l, c.padLeft5) << '"' << c.in << '"';
    EXPECT_EQ(r, c.padRight5) << '"' << c.in << '"';
    EXPECT_EQ(TrimmedCopy(c.in, ' '), c.trimmed);
  }
}

TEST(StringHelpersTest, TrimRemovesOnlyTheGivenCharacter) {
  // Zeros go from both ends, however many there are.
  std::string s = "00120";
  TrimChar(s, '0');
  EXPECT_EQ(s, "12");
}

TEST(StringHelpersTest, RemoveCharsAndIsBlank) {
  std::string s = "~F~ile ~n~ame";
  RemoveChars(s, "~");
  EXPECT_EQ(s, "File name");
  // An empty text counts as blank too.
  EXPECT_TRUE(IsBlank(""));
  EXPECT_TRUE(IsBlank("   "));
  EXPECT_FALSE(IsBlank(" x "));
}

}  // namespace
