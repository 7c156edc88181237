/*
 * Checks how a command line is split into a name and a list of key and value pairs, all turned
 * into capitals. Terminated tells whether the ";" was there, and Malformed is kept apart from it,
 * so a line can be both. ParamValue then searches the parsed list.
 */
#include "command_parser.h"

#include <gtest/gtest.h>

namespace s12sim {
namespace {

using Params = std::vector<std::pair<std::string, std::string>>;

struct ParseCase {
  const char* Line;
  const char* Name;
  Params Expected;
  bool Terminated;
  bool Malformed;
};

TEST(CommandParser, SplitsNameAndParameters) {
  // Blanks around a name, key or value are dropped, so "X = y" gives X and Y. A bad item sets
  // Malformed but leaves the good ones before it: "A:B=1,;" still gives B=1.
  const ParseCase cases[] = {
      {"display-subscr:dn=4711;", "DISPLAY-SUBSCR", {{"DN", "4711"}}, true, false},
      {"  DISPLAY-ALARM ;  ", "DISPLAY-ALARM", {}, true, false},
      {"MM", "MM", {}, false, false},
      {"STREAM:LINES=5,X = y;", "STREAM", {{"LINES", "5"}, {"X", "Y"}}, true, false},
      {"A:B;", "A", {}, true, true},               // parameter without "="
      {"A:=3;", "A", {}, true, true},              // empty key
      {"A:B=1,;", "A", {{"B", "1"}}, true, true},  // empty item after a comma
      {";", "", {}, true, false},
      {"", "", {}, false, false},
      {"X:K=a=b;", "X", {{"K", "A=B"}}, true, false},  // the value keeps a later "="
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.Line);
    const ParsedCommand command = ParseCommand(c.Line);
    EXPECT_EQ(command.Name, c.Name);
    EXPECT_EQ(command.Params, c.Expected);
    EXPECT_EQ(command.Terminated, c.Terminated);
    EXPECT_EQ(command.Malformed, c.Malformed);
  }
}

TEST(CommandParser, ParamValueFindsTheFirstOfAName) {
  const ParsedCommand command = ParseCommand("X:A=1,B=2,A=3;");
  // The list may hold a key twice; the first entry counts, so A=3 is not returned.
  EXPECT_EQ(ParamValue(command, "A"), "1");
  EXPECT_EQ(ParamValue(command, "B"), "2");
  EXPECT_EQ(ParamValue(command, "C"), std::nullopt);
}

}  // namespace
}  // namespace s12sim
