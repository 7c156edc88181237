/*
 * Checks how typed bytes become lines and what is echoed back for them. Each call of Feed returns
 * the echo for one byte and, when that byte ends a line, the finished line. The reader remembers
 * the text so far and a preceding CR, so FeedAll passes all bytes of a case through one reader.
 */
#include "line_reader.h"

#include <gtest/gtest.h>

#include <vector>

namespace s12sim {
namespace {

struct Fed {
  std::string Echo;
  std::vector<InputLine> Lines;
};

Fed FeedAll(LineReader& reader, const std::string& bytes) {
  Fed fed;
  for (char c : bytes) {
    ReadStep step = reader.Feed(static_cast<std::uint8_t>(c));
    fed.Echo += step.Echo;
    if (step.Done) fed.Lines.push_back(*step.Done);
  }
  return fed;
}

std::vector<std::string> Texts(const Fed& fed) {
  std::vector<std::string> texts;
  for (const InputLine& line : fed.Lines) texts.push_back(line.Text);
  return texts;
}

struct ReadCase {
  const char* Name;
  std::string Input;
  std::vector<std::string> Lines;
  std::string Echo;
};

TEST(LineReader, CutsLinesAndEchoes) {
  // CR ends the line at once, and an LF straight after it gives neither a line nor an echo. An
  // erased character is echoed as backspace, blank, backspace, but on an empty line there is
  // nothing to erase and no echo. CAN echoes a line end without delivering a line.
  const ReadCase cases[] = {
      {"lf ends a line", "AB;\n", {"AB;"}, "AB;\r\n"},
      {"cr ends a line", "AB;\r", {"AB;"}, "AB;\r\n"},
      {"cr lf is one line end", "A\r\nB\r\n", {"A", "B"}, "A\r\nB\r\n"},
      {"lf cr is two", "A\n\r", {"A", ""}, "A\r\n\r\n"},
      {"backspace and del edit",
       "AX\bY\x7f"
       "B\n",
       {"AB"},
       "AX\b \bY\b \bB\r\n"},
      {"backspace on empty line", "\b\nA\n", {"", "A"}, "\r\nA\r\n"},
      {"can discards the line", "JUNK\x18OK\n", {"OK"}, "JUNK\r\nOK\r\n"},
      {"controls are dropped",
       "A\x1b\x01\x07"
       "B\n",
       {"AB"},
       "AB\r\n"},
      {"high bytes are text", "\x8e\n", {"\x8e"}, "\x8e\r\n"},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.Name);
    LineReader reader(160);
    const Fed fed = FeedAll(reader, c.Input);
    EXPECT_EQ(Texts(fed), c.Lines);
    EXPECT_EQ(fed.Echo, c.Echo);
  }
}

TEST(LineReader, LongLineIsMarkedAndTheNextLineIsFresh) {
  LineReader reader(5);
  // F and G exceed the five characters and are not kept. The backspace after them neither shortens
  // ABCDE nor clears the mark; only the next line starts without it.
  const Fed fed = FeedAll(reader, "ABCDEFG\b\nXY\n");
  ASSERT_EQ(fed.Lines.size(), 2u);
  EXPECT_TRUE(fed.Lines[0].TooLong);
  EXPECT_EQ(fed.Lines[0].Text, "ABCDE");
  EXPECT_FALSE(fed.Lines[1].TooLong);
  EXPECT_EQ(fed.Lines[1].Text, "XY");
}

TEST(LineReader, ExactlyTheLineLengthIsNotTooLong) {
  LineReader reader(5);
  const Fed fed = FeedAll(reader, "ABCDE\n");
  ASSERT_EQ(fed.Lines.size(), 1u);
  // Filling the line is allowed; only a further character may set the mark.
  EXPECT_FALSE(fed.Lines[0].TooLong);
}

}  // namespace
}  // namespace s12sim
