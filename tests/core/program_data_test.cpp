// Which copy of a shipped file the console opens: the working directory's
// wins, the installed one stands in, and without either the bare name fails
// as before.
#include "core/program_data.h"

#include <filesystem>

#include "tests/support/temp_dir_fixture.h"

namespace {

namespace fs = std::filesystem;

class ProgramDataTest : public TempDirTest {
 protected:
  // A prefix in the test directory: prefix/bin (the executable's directory)
  // and prefix/share/korvelt with the given file installed, when set.
  fs::path MakePrefix(bool installed) {
    fs::create_directories("prefix/bin");
    fs::create_directories("prefix/share/korvelt");
    if (installed) WriteFile("prefix/share/korvelt/KORVELT.ANS", {'x'});
    return fs::absolute("prefix/bin");
  }
};

TEST_F(ProgramDataTest, ChoosesTheWorkingCopyThenTheInstalledOneThenTheBareName) {
  struct Case {
    const char* what;
    bool local;      // KORVELT.ANS in the working directory
    bool installed;  // KORVELT.ANS under the prefix
    bool exeKnown;
    bool wantInstalled;
  };
  const Case cases[] = {
      {"local wins", true, true, true, false},
      {"installed stands in", false, true, true, true},
      {"neither: bare name", false, false, true, false},
      {"executable unknown", false, true, false, false},
  };
  for (const Case& c : cases) {
    fs::remove_all("prefix");
    fs::remove("KORVELT.ANS");
    const fs::path bin = MakePrefix(c.installed);
    if (c.local) WriteFile("KORVELT.ANS", {'l'});
    const std::string path =
        ProgramDataPath("KORVELT.ANS", c.exeKnown ? std::optional(bin) : std::nullopt);
    if (c.wantInstalled)
      EXPECT_TRUE(fs::equivalent(path, "prefix/share/korvelt/KORVELT.ANS"))
          << c.what << ": " << path;
    else
      EXPECT_EQ(path, "KORVELT.ANS") << c.what;
  }
}

TEST_F(ProgramDataTest, AnyEntryOfTheNameInTheWorkingDirectoryWins) {
  // A directory or a dangling link of the name is the operator's, even if
  // it cannot be read: the installed table must not quietly replace it.
  const fs::path bin = MakePrefix(true);
  fs::create_directory("KORVELT.ANS");
  EXPECT_EQ(ProgramDataPath("KORVELT.ANS", bin), "KORVELT.ANS");
  fs::remove("KORVELT.ANS");
  fs::create_symlink("missing-target", "KORVELT.ANS");
  EXPECT_EQ(ProgramDataPath("KORVELT.ANS", bin), "KORVELT.ANS");
}

}  // namespace
