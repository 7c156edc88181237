// Control lines cut into command word and argument, and their numbers.
#include "batch/control_line.h"

#include <gtest/gtest.h>

namespace {

// The word comes back in upper case, and just one blank is taken off before the argument, so
// "!PROMPT   X" keeps two blanks in front of its X while blanks at the end are dropped. A line
// without an argument returns itself whole, "!" included.
TEST(ControlLine, WordAndArgument) {
  struct Case {
    const char* line;
    const char* word;
    const char* argument;
    const char* written;
  };
  const Case cases[] = {
      {"!wait 5", "WAIT", "5", "5"},
      {"!PROMPT   X", "PROMPT", "  X", "  X"},
      {"!PROMPT", "PROMPT", "!PROMPT", "!PROMPT"},
      {"!prompt1 ok>", "PROMPT1", "OK>", "ok>"},
      {"!CALL sub.mml  ", "CALL", "SUB.MML", "sub.mml"},
      {"!", "", "!", "!"},
      {"!MM", "MM", "!MM", "!MM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TControlLine parsed = ParseControlLine(c.line);
    EXPECT_EQ(parsed.Word, c.word);
    EXPECT_EQ(parsed.Argument, c.argument);
    EXPECT_EQ(parsed.ArgumentAsWritten, c.written);
  }
}

// 120 characters go in and 99 come out: a longer argument is cut, not refused.
TEST(ControlLine, ArgumentKeepsNinetyNineCharacters) {
  TControlLine parsed = ParseControlLine("!PROMPT " + std::string(120, 'x'));
  EXPECT_EQ(parsed.Argument, std::string(99, 'X'));
}

// Conversion is all or nothing, so "5X" gives 0, not 5.
TEST(ControlLine, NumbersThatDoNotConvertCountAsZero) {
  EXPECT_EQ(ControlNumber("  50"), 50);
  EXPECT_EQ(ControlNumber("$10"), 16);
  EXPECT_EQ(ControlNumber("ABC"), 0);
  EXPECT_EQ(ControlNumber("5X"), 0);
  EXPECT_EQ(ControlNumber(""), 0);
}

}  // namespace
