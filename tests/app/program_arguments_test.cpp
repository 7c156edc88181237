// The conventional options: what ends the program before the terminal is
// touched, with which status and text, and what is left for the console.
#include "app/program_arguments.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// An empty status means that the console goes on to start; 0 follows help or version output, and 2
// a rejected option or line name.
TEST(HandleProgramArguments, EndsOnlyForHelpVersionBadLinesAndUnknownLongOptions) {
  struct Case {
    std::vector<std::string> args;
    std::optional<int> status;
    const char* out;  // a piece of stdout ("" when nothing is expected)
    const char* err;  // a piece of stderr
  };
  // Arguments are judged from left to right and the first one that ends the program decides, so
  // "--bogus" before "--help" gives 2. "--line" takes the next argument as its value, and a later
  // "--help" still works. "-z" has a single dash and is left for the console.
  const Case cases[] = {
      {{}, std::nullopt, "", ""},
      {{"B:NIGHT.MMC", "X+", "d=3", "-z"}, std::nullopt, "", ""},
      {{"--help"}, 0, "Usage: korvelt", ""},
      {{"X+", "--version"}, 0, "korvelt 1.042\xC3\x9F\n", ""},
      {{"--colour"}, 2, "", "korvelt: unknown option --colour\nTry 'korvelt --help'"},
      {{"--bogus", "--help"}, 2, "", "unknown option --bogus"},
      {{"--line", "telnet:ts1:7001", "X+"}, std::nullopt, "", ""},
      {{"--line=exec:ssh -t cs1 port5"}, std::nullopt, "", ""},
      {{"--line", "/dev/ttyUSB0", "--help"}, 0, "--line NAME", ""},
      {{"--line", "udp:ts1:7001"}, 2, "", "korvelt: --line udp:ts1:7001: unknown line form\n"},
      {{"--line=tcp:ts1"}, 2, "", "korvelt: --line tcp:ts1: not tcp:HOST:PORT\n"},
      {{"--line"}, 2, "", "korvelt: --line needs a line name\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(HandleProgramArguments(c.args, ConsoleProgramInfo(), out, err), c.status)
        << ::testing::PrintToString(c.args);
    EXPECT_NE(out.str().find(c.out), std::string::npos) << out.str();
    EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
    // Finding an empty string succeeds in any text, so the searches above prove nothing for a
    // stream that should stay silent. This check and the one for stderr demand that it is really
    // empty.
    if (*c.out == '\0') {
      EXPECT_EQ(out.str(), "");
    }
    if (*c.err == '\0') {
      EXPECT_EQ(err.str(), "");
    }
  }
}

TEST(HandleProgramArguments, HelpNamesEveryStartupOptionVariableAndFile) {
  std::ostringstream out, err;
  // The returned status is not looked at here; the cases above already cover it.
  HandleProgramArguments({"--help"}, ConsoleProgramInfo(), out, err);
  for (const char* word : {"B:", "C:", "D:", "X+", "KORVELT_COM1", "KORVELT_COM2", "KORVELT_PRN",
                           "KORVELT_ANSWERBACK", "COMSPEC", "KORVELT.CFG", "KORVELT.HIS",
                           "KORVELT.ANS", "README.TXT", "--version", "--line", "telnet:", "exec:"})
    EXPECT_NE(out.str().find(word), std::string::npos) << word;
}

}  // namespace
