/*
 * Checks how a log file is split back into lines. Each case writes raw bytes to a file, and the
 * callback given to ReadLogLines collects the lines in order for comparison. The return value
 * tells a missing file from an empty one, as neither hands over a line.
 */
#include "logging/log_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_dir_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class LogReaderTest : public TempDirTest {
 protected:
  static Lines Read(const std::string& path) {
    Lines lines;
    EXPECT_TRUE(ReadLogLines(path, [&](const std::string& line) { lines.push_back(line); }));
    return lines;
  }
};

struct ReadCase {
  std::string Contents;
  Lines Expected;
};

// Only the one carriage return directly before a line feed, or at the end of the file, is dropped;
// a cut line does not spill into the next.
TEST_F(LogReaderTest, SplitsAtLineFeedsAndDropsTheCarriageReturnBefore) {
  const std::string x255(255, 'x');
  const ReadCase cases[] = {
      {"A\r\nB\r\n", {"A", "B"}},
      {"A\nB", {"A", "B"}},
      {"", {}},
      {"\r\n\r\n", {"", ""}},
      // A carriage return received unfiltered stays part of its line.
      {"X\rY\r\r\n", {"X\rY\r"}},
      {std::string("A\0B\x1A\xB3\r\n", 7), {std::string("A\0B\x1A\xB3", 5)}},
      {"A\r", {"A"}},
      // Lines are cut to what the scroll-back takes.
      {x255 + "\r\n", {x255}},
      {x255 + "y\r\n", {x255}},
      {x255 + "yyyyyy\r\nB\r\n", {x255, "B"}},
  };
  for (const ReadCase& c : cases) {
    WriteText("run.log", c.Contents);
    EXPECT_EQ(Read("run.log"), c.Expected) << testing::PrintToString(c.Contents);
  }
}

TEST_F(LogReaderTest, MissingFileHandsNothing) {
  int calls = 0;
  EXPECT_FALSE(ReadLogLines("missing.log", [&](const std::string&) { ++calls; }));
  EXPECT_EQ(calls, 0);
}

}  // namespace
