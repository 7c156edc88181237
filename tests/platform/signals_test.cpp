#include "platform/signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <stdexcept>

#include "pipe_fixture.h"
#include "platform/fake/fake_clock.h"
#include "platform/terminal_input.h"

namespace platform {
namespace {

class SignalsTest : public ::testing::Test {
 protected:
  TestPipe wake;
  SignalHandlers handlers{-1, wake.Write.Get()};
};

TEST_F(SignalsTest, EachRequestToEndIsTakenOnceAndWakes) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    raise(signal);
    EXPECT_TRUE(wake.HasData()) << signal;
    EXPECT_TRUE(TakeQuitRequest()) << signal;
    EXPECT_FALSE(TakeQuitRequest()) << signal;
    EXPECT_FALSE(TakeResizeRequest()) << signal;
  }
}

TEST_F(SignalsTest, AResizeIsTakenOnceAndWakes) {
  raise(SIGWINCH);
  EXPECT_TRUE(wake.HasData());
  EXPECT_TRUE(TakeResizeRequest());
  EXPECT_FALSE(TakeResizeRequest());
  EXPECT_FALSE(TakeQuitRequest());
}

TEST_F(SignalsTest, SigpipeIsIgnored) {
  raise(SIGPIPE);
  EXPECT_FALSE(TakeQuitRequest());
}

TEST_F(SignalsTest, TheInputReportsResizeAndQuit) {
  TestPipe terminal;
  FakeClock clock;
  int resizes = 0;
  TerminalInput input(terminal.Read.Get(), clock, [&resizes] { ++resizes; });
  InputEvent e;
  raise(SIGWINCH);
  ASSERT_TRUE(input.Poll(e));
  EXPECT_EQ(e.Kind, InputKind::Resize);
  EXPECT_EQ(resizes, 1);
  raise(SIGTERM);
  ASSERT_TRUE(input.Poll(e));
  EXPECT_EQ(e.Kind, InputKind::Quit);
  EXPECT_FALSE(input.Poll(e));
  EXPECT_EQ(resizes, 1);
}

TEST_F(SignalsTest, OnlyOneSetOfHandlersAtATime) {
  EXPECT_THROW(SignalHandlers(-1, -1), std::logic_error);
}

TEST(SignalHandlers, PutBackTheDispositionsTheyFound) {
  for (int signal : {SIGINT, SIGWINCH, SIGSEGV, SIGPIPE}) {
    struct sigaction before {};
    struct sigaction after {};
    sigaction(signal, nullptr, &before);
    { SignalHandlers handlers(-1, -1); }
    sigaction(signal, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler) << signal;
  }
}

// A crash writes the reset sequences to the terminal (standard error here)
// and the process still dies of the signal.
TEST(SignalHandlersDeathTest, ACrashRestoresTheTerminalAndDiesOfTheSignal) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    EXPECT_EXIT(
        {
          SignalHandlers handlers(STDERR_FILENO, -1);
          raise(signal);
        },
        ::testing::KilledBySignal(signal), "\\[\\?1000l.*\\[\\?25h.*\\[\\?1049l")
        << signal;
  }
}

}  // namespace
}  // namespace platform
