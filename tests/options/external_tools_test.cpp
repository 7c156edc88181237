// The DOS shell and the tools: the interpreter and its arguments, the tool's
// directory entered and left, the file search, the messages, and what the
// host sees around the child. The interpreter is a fixture script that
// records where and how it was started.
#include "options/external_tools.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "platform/fake/fake_screen.h"
#include "tests/support/temp_dir_fixture.h"
#include "tv/message_box.h"
#include "tv/screen.h"

namespace {

// Stands in for the host and logs the clipboard and end-of-child calls in one list, so a test can
// compare their order. WhileChildRuns adds nothing to Calls, so the expected lists do not depend
// on how often it is called.
class TRecordingHost : public TChildHost {
 public:
  explicit TRecordingHost(const platform::FakeScreen& screen) : screen_(screen) {}
  void DisposeClipboard() override { Calls.push_back("dispose"); }
  void CreateClipboard() override { Calls.push_back("create"); }
  bool WhileChildRuns() override {
    // Latched: one call that sees the screen suspended is enough. ClearsWhileRunning instead keeps
    // the count of the latest call.
    if (screen_.Suspended()) SuspendedWhileRunning = true;
    ClearsWhileRunning = screen_.ClearsForChild();
    // An empty file in the current directory tells a waiting script that this method has been
    // called at least once.
    std::ofstream("running");
    return KeepRunning;
  }
  // A plain "ended" in an expected list therefore also proves that the screen had been resumed
  // before this call.
  void ChildEnded() override { Calls.push_back(screen_.Suspended() ? "ended-suspended" : "ended"); }
  void ShowErrorLines(const std::string& lines) override { Errors.push_back(lines); }

  std::vector<std::string> Calls, Errors;
  bool SuspendedWhileRunning = false;
  int ClearsWhileRunning = 0;  // how often the terminal was cleared for a child so far
  bool KeepRunning = true;

 private:
  const platform::FakeScreen& screen_;
};

void WriteScript(const std::string& path, const std::string& body) {
  // The temporary stream closes at the end of this statement. The script must not still be open
  // for writing when it is started.
  std::ofstream(path) << "#!/bin/sh\n" << body;
  chmod(path.c_str(), 0755);
}

class ExternalToolsTest : public TempDirTest {
 protected:
  ExternalToolsTest() {
    TScreen::Install(&screen);
    ResetProgramState();
    // Taken after the base class has entered the temporary directory, and absolute, so the scripts
    // write their results here from whatever directory they run in.
    home = std::filesystem::current_path().string();
    std::filesystem::create_directories("tools");
    WriteScript(home + "/tools/list.sh", "pwd > \"" + home + "/tool.out\"\n");
    // The interpreter notes its directory and arguments, then runs what -c names.
    WriteScript(home + "/shell.sh", "{ pwd; for a in \"$@\"; do echo \"[$a]\"; done; } > \"" +
                                        home +
                                        "/shell.out\"\n"
                                        "[ \"$1\" = -c ] && exec /bin/sh -c \"$2\"\n");
    // A tool run leaves, for example, home/tools, [-c] and [./list.sh] on three lines of
    // shell.out, and the tool itself then writes tool.out.
    setenv("COMSPEC", (home + "/shell.sh").c_str(), 1);
  }
  ~ExternalToolsTest() override {
    unsetenv("COMSPEC");
    // The destructor body runs before the members are destroyed, so the screen is uninstalled
    // while it still exists.
    TScreen::Uninstall();
  }
  void SetTool(std::size_t n, const std::string& name, const std::string& fileName) {
    Config.Tools[n].Name.Assign(name);
    Config.Tools[n].FileName.Assign(fileName);
  }
  std::string Out(const std::string& name) const { return ReadText(home + "/" + name); }

  // Declared before host, which keeps a reference to it.
  platform::FakeScreen screen{80, 25};
  TRecordingHost host{screen};
  std::string home;
};

TEST_F(ExternalToolsTest, AToolRunsInItsDirectoryWithItsFileNamedAfterMinusC) {
  struct Case {
    std::string FileName;
    std::string Dir;      // relative to home
    std::string Command;  // the argument after -c
  };
  const std::string absolute = "/tools/list.sh";
  const Case cases[] = {
      {"@" + absolute, "/tools", "@" + absolute},
      {"tools/list.sh", "/tools", "./list.sh"},
      {"tools//list.sh", "/tools", "./list.sh"},
      {"./tools/list.sh", "/tools", "./list.sh"},
  };
  for (const Case& c : cases) {
    // A leading '@' stands for home, known only at run time: "@/tools/list.sh" becomes home +
    // "/tools/list.sh". Absolute names reach the interpreter whole; relative ones shrink to
    // "./list.sh", because the tool's directory has already been entered.
    auto expand = [this](std::string s) { return s.starts_with('@') ? home + s.substr(1) : s; };
    // Without this, the output of the case before could pass for this one's.
    std::filesystem::remove(home + "/tool.out");
    SetTool(3, "List", expand(c.FileName));
    RunTool(3, host);
    EXPECT_EQ(Out("shell.out"), home + c.Dir + "\n[-c]\n[" + expand(c.Command) + "]\n")
        << c.FileName;
    EXPECT_EQ(Out("tool.out"), home + c.Dir + "\n") << c.FileName;
    EXPECT_EQ(std::filesystem::current_path().string(), home) << c.FileName;
    // The streamed operands are evaluated only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(host.Errors.empty()) << c.FileName << ": " << host.Errors.front();
  }
}

// The file that was found is the file that runs, whatever its name holds:
// blanks, quotes and the interpreter's special characters stay inside one
// word.
TEST_F(ExternalToolsTest, AFileNameWithBlanksOrSpecialCharactersRunsAsOneFile) {
  struct Case {
    std::string Dir, File, Command;
  };
  // In the second case the quoted word ends before the apostrophe, an escaped apostrophe follows
  // and a new quoted word begins. The interpreter joins them into ./it's;$HOME.sh, with neither
  // ';' nor '$' acting.
  const Case cases[] = {
      {"my tools", "list it.sh", "'./list it.sh'"},
      {"q", "it's;$HOME.sh", "'./it'\\''s;$HOME.sh'"},
  };
  for (const Case& c : cases) {
    std::filesystem::create_directories(home + "/" + c.Dir);
    WriteScript(home + "/" + c.Dir + "/" + c.File, "pwd > \"" + home + "/tool.out\"\n");
    std::filesystem::remove(home + "/tool.out");
    SetTool(4, "Odd", c.Dir + "/" + c.File);
    RunTool(4, host);
    EXPECT_EQ(Out("shell.out"), home + "/" + c.Dir + "\n[-c]\n[" + c.Command + "]\n") << c.File;
    EXPECT_EQ(Out("tool.out"), home + "/" + c.Dir + "\n") << c.File;
    EXPECT_TRUE(host.Errors.empty()) << c.File;
  }
}

TEST_F(ExternalToolsTest, AToolWithoutADirectoryIsLookedForAndRunInTheCurrentOne) {
  WriteScript(home + "/here.sh", "pwd > \"" + home + "/tool.out\"\n");
  SetTool(0, "Here", "here.sh");
  RunTool(0, host);
  // The "./" matters: given a bare here.sh, the interpreter would search PATH instead of the
  // current directory.
  EXPECT_EQ(Out("shell.out"), home + "\n[-c]\n[./here.sh]\n");
  EXPECT_EQ(Out("tool.out"), home + "\n");
}

TEST_F(ExternalToolsTest, AMissingDirectoryOrFileIsReportedBeforeAnythingRuns) {
  // A directory with a script's name: existing is not enough, the entry must be a file.
  std::filesystem::create_directories("tools/sub.sh");
  const std::string names[] = {"nodir/list.sh", "tools/none.sh", "none.sh", "tools/sub.sh"};
  for (const std::string& name : names) {
    host.Errors.clear();
    SetTool(9, "T", name);
    RunTool(9, host);
    EXPECT_EQ(host.Errors, std::vector<std::string>{CentredLines({"Can`t find", "", name})})
        << name;
    // Not even "dispose" was logged, so the search comes before the clipboard and the terminal are
    // given up.
    EXPECT_TRUE(host.Calls.empty()) << name;
    EXPECT_FALSE(std::filesystem::exists(home + "/shell.out")) << name;
    EXPECT_EQ(std::filesystem::current_path().string(), home) << name;
  }
}

TEST_F(ExternalToolsTest, AMissingInterpreterIsReportedAfterTheFrameworkIsBack) {
  setenv("COMSPEC", (home + "/no-such-shell").c_str(), 1);
  SetTool(1, "List", "tools/list.sh");
  RunTool(1, host);
  // The message names the tool as configured, although it is the interpreter that is absent.
  EXPECT_EQ(host.Errors,
            std::vector<std::string>{CentredLines({"Can`t find", "", "tools/list.sh"})});
  // The failed start still goes through the whole sequence, so the clipboard is created again.
  EXPECT_EQ(host.Calls, (std::vector<std::string>{"dispose", "ended", "create"}));
  EXPECT_FALSE(screen.Suspended());
  EXPECT_EQ(std::filesystem::current_path().string(), home);
}

TEST_F(ExternalToolsTest, AToolWithAnEmptyNameDoesNothing) {
  SetTool(2, "", "tools/list.sh");
  RunTool(2, host);
  // Slot 10 is not filled in by this test and must likewise leave the host untouched.
  RunTool(10, host);
  EXPECT_TRUE(host.Calls.empty());
  EXPECT_FALSE(std::filesystem::exists(home + "/shell.out"));
}

// The child has the terminal: the screen is suspended and cleared while it
// runs, the message is written before it, and the clipboard goes and comes
// back.
TEST_F(ExternalToolsTest, TheShellRunsWithTheTerminalHandedOverAndTheDirectoryKept) {
  // This interpreter records its argument count, which must be 0 for a plain shell, and changes to
  // / to show that the parent's directory is unaffected. It then loops until WhileChildRuns has
  // created "running", so it cannot end before the host has sampled the screen.
  WriteScript(home + "/shell.sh", "pwd > \"" + home + "/shell.out\"; echo \"[$#]\" >> \"" + home +
                                      "/shell.out\"; cd /\n"
                                      "until [ -e \"" +
                                      home + "/running\" ]; do sleep 0.01; done\n");
  testing::internal::CaptureStdout();
  RunShell(host);
  std::string written = testing::internal::GetCapturedStdout();
  EXPECT_EQ(written, "Type EXIT to return...\r\n");
  EXPECT_EQ(Out("shell.out"), home + "\n[0]\n");
  EXPECT_EQ(host.Calls, (std::vector<std::string>{"dispose", "ended", "create"}));
  EXPECT_TRUE(host.SuspendedWhileRunning);
  EXPECT_EQ(host.ClearsWhileRunning, 1);
  EXPECT_FALSE(screen.Suspended());
  EXPECT_EQ(std::filesystem::current_path().string(), home);
}

TEST(ToolDirectory, KeepsTheRootAndDropsTrailingSlashes) {
  struct Case {
    const char* FileName;
    const char* Dir;
  };
  // "/list.sh" must give "/", since an empty result is what a name without a directory gives. A
  // backslash is an ordinary character: "a\b\c.exe" has no directory, and "/x\/y.sh" keeps the
  // backslash in "/x\".
  const Case cases[] = {
      {"/opt/tools/list.sh", "/opt/tools"}, {"list.sh", ""},     {"/list.sh", "/"},
      {"tools///list.sh", "tools"},         {"a\\b\\c.exe", ""}, {"/x\\/y.sh", "/x\\"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToolDirectory(c.FileName), c.Dir) << c.FileName;
}

}  // namespace
