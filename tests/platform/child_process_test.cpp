#include "platform/child_process.h"

#include <gtest/gtest.h>
#include <signal.h>

namespace platform {
namespace {

TEST(RunProgram, ReturnsTheExitStatus) {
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
  for (const Case& c : cases) EXPECT_EQ(RunProgram("/bin/sh", c.Command), c.Status) << c.Command;
}

TEST(RunProgram, AShellThatCannotStartGivesMinusOne) {
  EXPECT_EQ(RunProgram("/no/such/shell", "exit 0"), -1);
}

// The console ignores SIGPIPE and may have signals blocked; the child must
// not inherit either.
TEST(RunProgram, TheChildStartsWithDefaultSignals) {
  struct sigaction ignore {};
  struct sigaction previous {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previous);
  sigset_t usr1, oldMask;
  sigemptyset(&usr1);
  sigaddset(&usr1, SIGUSR1);
  sigprocmask(SIG_BLOCK, &usr1, &oldMask);

  EXPECT_EQ(RunProgram("/bin/sh", "kill -PIPE $$; exit 0"), 128 + SIGPIPE);
  EXPECT_EQ(RunProgram("/bin/sh", "kill -USR1 $$; exit 0"), 128 + SIGUSR1);

  sigprocmask(SIG_SETMASK, &oldMask, nullptr);
  sigaction(SIGPIPE, &previous, nullptr);
}

// Ctrl+C at the terminal reaches the child and us; we must survive it, and
// afterwards have our own disposition again.
TEST(RunProgram, AnInterruptWhileTheChildRunsDoesNotReachUs) {
  struct sigaction before {};
  struct sigaction after {};
  sigaction(SIGINT, nullptr, &before);
  EXPECT_EQ(RunProgram("/bin/sh", "kill -INT $PPID; exit 5"), 5);
  sigaction(SIGINT, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
}  // namespace platform
