// Start-up options: which arguments set what, and which are ignored.
#include "app/startup_options.h"

#include <gtest/gtest.h>

namespace {

struct OptionCase {
  const char* name;
  std::vector<std::string> args;
  std::optional<std::uint8_t> color;
  std::optional<std::uint8_t> delay;
  bool xonxoff;
  std::optional<std::string> batch;
  std::optional<std::string> line = {};
};

// A failing case names itself and its arguments.
void PrintTo(const OptionCase& c, std::ostream* os) {
  *os << c.name << " " << ::testing::PrintToString(c.args);
}

class StartupOptionsTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(StartupOptionsTest, ArgumentsSetTheirOption) {
  const OptionCase& c = GetParam();
  TStartupOptions o = ParseStartupOptions(c.args);
  EXPECT_EQ(o.Color, c.color);
  EXPECT_EQ(o.Delay, c.delay);
  EXPECT_EQ(o.XonXoff, c.xonxoff);
  EXPECT_EQ(o.BatchName, c.batch);
  EXPECT_EQ(o.Line, c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartupOptionsTest,
    ::testing::Values(
        OptionCase{"ColorDecimal", {"C=30"}, 0x1E, {}, false, {}},
        OptionCase{"ColorHex", {"C=$30"}, 0x30, {}, false, {}},
        OptionCase{"ColorLowByte", {"c:$13E"}, 0x3E, {}, false, {}},  // only the low byte
        OptionCase{"ColorNotANumber", {"C=3x"}, {}, {}, false, {}},   // does not convert: ignored
        OptionCase{"ColorEmpty", {"C="}, {}, {}, false, {}},
        OptionCase{
            "LettersAloneIgnored", {"C", "d", "B"}, {}, {}, false, ""},  // no number: ignored
        OptionCase{"DelayZeroIsOne", {"D:0"}, {}, 1, false, {}},         // 0 is taken as 1
        OptionCase{"DelayTwenty", {"D:20"}, {}, 20, false, {}},
        OptionCase{"DelayLowByteZero", {"d=256"}, {}, 1, false, {}},  // low byte 0, taken as 1
        OptionCase{"XonLowerCase", {"x+"}, {}, {}, true, {}},
        OptionCase{"XMinusIgnored", {"X-"}, {}, {}, false, {}},
        OptionCase{"XAloneIgnored", {"X"}, {}, {}, false, {}},
        OptionCase{"Batch", {"B:NIGHT.SBT"}, {}, {}, false, "NIGHT.SBT"},
        OptionCase{
            "LastBatchCounts", {"B:FIRST.M", "b=LAST.M"}, {}, {}, false, "LAST.M"},  // the last B
                                                                                     // counts
        OptionCase{"UnknownLetters", {"Q=1", "", "-C=30"}, {}, {}, false, {}},  // unknown letters
        // The line's name is its own argument: "b..." or "e..." there is no option.
        OptionCase{"Line", {"--line", "exec:b12 -c", "X+"}, {}, {}, true, {}, "exec:b12 -c"},
        OptionCase{
            "LineWithEquals", {"--line=telnet:ts1:7001"}, {}, {}, false, {}, "telnet:ts1:7001"},
        OptionCase{
            "LastLineCounts", {"--line", "tcp:a:1", "--line", "b:1"}, {}, {}, false, {}, "b:1"},
        OptionCase{"LineWithoutName", {"--line"}, {}, {}, false, {}, ""},
        OptionCase{"AllTogether", {"C=30", "D:5", "X+", "B=RUN.M"}, 0x1E, 5, true, "RUN.M"}),
    [](const ::testing::TestParamInfo<OptionCase>& p) { return std::string(p.param.name); });

}  // namespace
