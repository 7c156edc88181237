/*
 * Checks that a list of argument strings becomes either a set of options or an error text.
 * ParseOptions takes the arguments without a program name and leaves Options empty on failure,
 * with the reason in Error, so the tests of good input assert Options before they read through it.
 * The last test holds the help text to the words a user can type, both options and commands sent
 * over the line.
 */
#include "sim_options.h"

#include <gtest/gtest.h>

#include <cstring>

namespace s12sim {
namespace {

TEST(SimOptions, DefaultsWithoutArguments) {
  const OptionsResult result = ParseOptions({});
  ASSERT_TRUE(result.Options);
  EXPECT_EQ(result.Options->Password, "S12PASS");
  EXPECT_TRUE(result.Options->Echo);
  EXPECT_EQ(result.Options->Rate, 0);
  EXPECT_EQ(result.Options->StreamDelayMs, -1);
}

TEST(SimOptions, ReadsValuesAndFlags) {
  const OptionsResult result =
      ParseOptions({"--link", "/tmp/l", "--log", "in.bin", "--password", "SECRET", "--rate", "960",
                    "--no-echo", "--xonxoff", "--stream-delay", "0", "--prompt", "<", "--version"});
  ASSERT_TRUE(result.Options) << result.Error;
  const SimOptions& o = *result.Options;
  EXPECT_EQ(o.LinkPath, "/tmp/l");
  EXPECT_EQ(o.LogPath, "in.bin");
  EXPECT_EQ(o.Password, "SECRET");
  EXPECT_EQ(o.Rate, 960);
  EXPECT_FALSE(o.Echo);
  EXPECT_TRUE(o.XonXoff);
  // Zero is a delay in its own right and must stay distinct from -1, the value when the option is
  // absent.
  EXPECT_EQ(o.StreamDelayMs, 0);
  EXPECT_EQ(o.Prompt, "<");
  EXPECT_TRUE(o.Version);
}

// Covers an unknown option, a missing value, and numbers that are no digits, negative, followed by
// rubbish, empty or too large: 99999999999999999999 is above 2^64, about 1.8e19.
TEST(SimOptions, RejectsBadArguments) {
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"--link"},
      {"--rate", "fast"},
      {"--rate", "-5"},
      {"--rate", "12x"},
      {"--rate", ""},
      {"--stream-delay", "99999999999999999999"},
  };
  for (const auto& args : cases) {
    // The size check matters for cases such as a lone "--link", which have no args[1].
    SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
    const OptionsResult result = ParseOptions(args);
    EXPECT_FALSE(result.Options);
    EXPECT_FALSE(result.Error.empty());
  }
}

TEST(SimOptions, HelpNamesEveryOptionAndTestCommand) {
  const char* help = HelpText();
  for (const char* word : {"--device",
                           "--link",
                           "--log",
                           "--sent-log",
                           "--password",
                           "--exchange-name",
                           "--prompt",
                           "--rate",
                           "--stream",
                           "--stream-delay",
                           "--echo",
                           "--no-echo",
                           "--xonxoff",
                           "--quiet",
                           "--stdin-quit",
                           "ENQ;",
                           "--version",
                           "VT100;",
                           "STREAM:LINES=n;",
                           "CAN;",
                           "PROMPT;",
                           "BREAK;",
                           "MM",
                           "SIGUSR1",
                           "DISPLAY-TRUNK-LIST;"}) {
    EXPECT_NE(std::strstr(help, word), nullptr) << word;
  }
}

}  // namespace
}  // namespace s12sim
