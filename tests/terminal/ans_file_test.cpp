// The shipped sequence table data/KORVELT.ANS: every line keeps the file's
// layout, so that no entry is lost to a shifted column, and no cell is set
// twice, so that no entry silently replaces another.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "core/ans_tables.h"
#include "tests/support/temp_files.h"

namespace {

// The codes a table may use: the parser's own, 3 (known and ignored) and
// those the screen acts on.
const std::set<int> kKnownActions = {
    0,   1,   2,   3,   160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 172, 173, 174,
    175, 176, 177, 178, 179, 180, 181, 182, 183, 187, 188, 189, 190, 191, 192, 193, 194, 195,
    196, 197, 205, 206, 207, 221, 222, 223, 224, 225, 226, 229, 230, 231, 232, 233, 234, 235,
    237, 238, 239, 240, 241, 242, 243, 244, 245, 248, 249, 250, 251, 252, 253, 254, 255};

std::string ShippedFile() {
  return ReadText(std::string(KORVELT_SOURCE_DIR) + "/data/" + kAnsFileName);
}

// A right-aligned decimal number filling the field.
bool IsNumberField(const std::string& field) {
  std::size_t first = field.find_first_not_of(' ');
  return first != std::string::npos &&
         field.find_first_not_of("0123456789", first) == std::string::npos;
}

TEST(ShippedAnsFile, EveryLineKeepsTheLayoutAndSetsACellOnce) {
  std::string text = ShippedFile();
  ASSERT_FALSE(text.empty());
  std::set<std::pair<int, int>> cells;
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    ++number;
    std::size_t end = text.find("\r\n", start);
    ASSERT_NE(end, std::string::npos) << "line " << number << " does not end with CR LF";
    std::string line = text.substr(start, end - start);
    start = end + 2;
    EXPECT_EQ(line.find('\n'), std::string::npos) << "line " << number;
    if (line.empty() || line.front() == ' ') continue;
    ASSERT_EQ(line.size(), 15u) << "line " << number << ": " << line;
    EXPECT_EQ(line[1], ' ') << "line " << number;
    std::string state = line.substr(2, 4), next = line.substr(6, 4), action = line.substr(10, 5);
    ASSERT_TRUE(IsNumberField(state) && IsNumberField(next) && IsNumberField(action))
        << "line " << number;
    EXPECT_LE(std::stoi(state), 5) << "line " << number;
    EXPECT_LE(std::stoi(next), 5) << "line " << number;
    EXPECT_TRUE(kKnownActions.count(std::stoi(action))) << "line " << number << ": " << line;
    EXPECT_TRUE(cells.insert({std::stoi(state), line[0]}).second)
        << "line " << number << " sets a cell again";
  }
}

}  // namespace
