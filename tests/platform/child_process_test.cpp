#include "platform/child_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>

#include "platform/signals.h"
#include "tests/support/temp_files.h"

namespace platform {
namespace {

// The status of "shell -c command" as RunChild gives it: -1 when the shell
// could not be started.
int ShellStatus(const std::string& shell, const std::string& command) {
  return RunChild(shell, {"-c", command}).Status;
}

TEST(ShellChild, ReturnsTheExitStatus) {
  struct Case {
    const char* Command;
    int Status;
  };
  const Case cases[] = {
      {"exit 0", 0},
      {"exit 7", 7},
      {"test \"$(echo a b)\" = 'a b'", 0},
      {"kill -TERM $$", 128 + SIGTERM},
      {"no-such-command-here 2>/dev/null", 127},
  };
  for (const Case& c : cases) EXPECT_EQ(ShellStatus("/bin/sh", c.Command), c.Status) << c.Command;
}

TEST(ShellChild, AShellThatCannotStartGivesMinusOne) {
  EXPECT_EQ(ShellStatus("/no/such/shell", "exit 0"), -1);
}

// The console ignores SIGPIPE and may have signals blocked; the child must
// not inherit either.
TEST(ShellChild, TheChildStartsWithDefaultSignals) {
  struct sigaction ignore {};
  struct sigaction previous {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previous);
  sigset_t usr1, oldMask;
  sigemptyset(&usr1);
  sigaddset(&usr1, SIGUSR1);
  sigprocmask(SIG_BLOCK, &usr1, &oldMask);

  EXPECT_EQ(ShellStatus("/bin/sh", "kill -PIPE $$; exit 0"), 128 + SIGPIPE);
  EXPECT_EQ(ShellStatus("/bin/sh", "kill -USR1 $$; exit 0"), 128 + SIGUSR1);

  sigprocmask(SIG_SETMASK, &oldMask, nullptr);
  sigaction(SIGPIPE, &previous, nullptr);
}

// The child leads a process group of its own, away from ours.
TEST(ShellChild, TheChildRunsInAGroupOfItsOwn) {
  EXPECT_EQ(ShellStatus("/bin/sh", "test \"$(ps -o pgid= -p $$ | tr -d ' ')\" = $$"), 0);
}

TEST(RunChild, ReportsWhyAProgramDidNotStart) {
  EXPECT_EQ(RunChild("/no/such/program", {}).Error, StartError::NotFound);
  EXPECT_EQ(RunChild("no-such-program-on-path", {}).Error, StartError::NotFound);
  ChildResult ran = RunChild("sh", {"-c", "exit 3"});
  EXPECT_EQ(ran.Error, StartError::None);
  EXPECT_EQ(ran.Status, 3);
}

// The wait calls back while the child runs; a false answer ends a child
// that would not end by itself, even one that ignores SIGHUP.
TEST(RunChild, EndsTheChildWhenTheCallbackSaysSo) {
  int calls = 0;
  ChildResult hungUp = RunChild(
      "/bin/sh", {"-c", "while :; do sleep 1; done"}, [&calls] { return ++calls < 3; }, 1);
  EXPECT_EQ(hungUp.Status, 128 + SIGHUP);
  EXPECT_EQ(calls, 3);
  TTempDir dir;
  const std::string ready = dir.File("ready");
  ChildResult killed = RunChild(
      "/bin/sh", {"-c", "trap '' HUP; : > " + ready + "; while :; do sleep 1; done"},
      [&ready] { return !std::filesystem::exists(ready); }, 1);
  EXPECT_EQ(killed.Status, 128 + SIGKILL);
}

// True once pid is gone or a zombie waiting for its new parent, within a
// few seconds.
bool EndsSoon(pid_t pid) {
  for (int i = 0; i < 5000; ++i) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return true;
    std::size_t close = text.rfind(')');
    if (close != std::string::npos && text.compare(close, 3, ") Z") == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// Ending the child ends what it started too: a program in its group that
// ends on the hang-up, and one that ignores it and is killed.
TEST(RunChild, EndingTheChildEndsItsGroup) {
  TTempDir dir;
  const std::string pids = dir.File("pids");
  auto bothStarted = [&pids] {
    std::ifstream in(pids);
    std::string line;
    int count = 0;
    while (std::getline(in, line)) ++count;
    return count == 2;
  };
  ChildResult ended = RunChild(
      "/bin/sh",
      {"-c", "sleep 100 & echo $! > " + pids + "; (trap '' HUP; exec sleep 100) & echo $! >> " +
                 pids + "; wait"},
      [&] { return !bothStarted(); }, 1);
  EXPECT_EQ(ended.Status, 128 + SIGHUP);
  std::ifstream in(pids);
  pid_t grandchild = 0;
  int count = 0;
  while (in >> grandchild) {
    ++count;
    EXPECT_TRUE(EndsSoon(grandchild)) << "pid " << grandchild << " still runs";
  }
  EXPECT_EQ(count, 2);
}

TEST(CommandInterpreter, TakesComspecThenShellThenBinSh) {
  struct Case {
    const char* Comspec;
    const char* Shell;
    const char* Expected;
  };
  const Case cases[] = {
      {"/x/cmd", "/bin/bash", "/x/cmd"},
      {nullptr, "/bin/bash", "/bin/bash"},
      {"", "/bin/bash", "/bin/bash"},
      {nullptr, nullptr, "/bin/sh"},
  };
  const char* savedShell = std::getenv("SHELL");
  std::string shell = savedShell != nullptr ? savedShell : "";
  for (const Case& c : cases) {
    for (auto [name, value] : {std::pair{"COMSPEC", c.Comspec}, std::pair{"SHELL", c.Shell}}) {
      if (value != nullptr)
        setenv(name, value, 1);
      else
        unsetenv(name);
    }
    EXPECT_EQ(CommandInterpreter(), c.Expected);
  }
  unsetenv("COMSPEC");
  if (savedShell != nullptr)
    setenv("SHELL", shell.c_str(), 1);
  else
    unsetenv("SHELL");
}

// A request to end the console while a program runs ends the program as a
// false answer of the callback does, also without a callback.
TEST(RunChild, ARequestToEndEndsTheChild) {
  TTempDir dir;
  const std::string ready = dir.File("ready");
  SignalHandlers handlers(-1, -1);
  // The request comes once the child is running.
  std::thread requester([&ready] {
    for (int i = 0; i < 10000 && !std::filesystem::exists(ready); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    kill(getpid(), SIGTERM);
  });
  ChildResult ended = RunChild("/bin/sh", {"-c", ": > " + ready + "; exec sleep 100"});
  requester.join();
  EXPECT_EQ(ended.Status, 128 + SIGHUP);
}

}  // namespace
}  // namespace platform
