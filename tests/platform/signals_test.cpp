#include "platform/signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <stdexcept>

#include "pipe_fixture.h"
#include "platform/fake/fake_clock.h"
#include "platform/system_clock.h"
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

// A request to end stays pending after it was taken, for the waits that
// must give up until the process has ended.
TEST_F(SignalsTest, ARequestToEndStaysPending) {
  EXPECT_FALSE(QuitPending());
  raise(SIGHUP);
  EXPECT_TRUE(TakeQuitRequest());
  EXPECT_TRUE(QuitPending());
}

TEST_F(SignalsTest, ARequestToEndCutsSleepsShort) {
  SystemClock clock;
  raise(SIGTERM);
  std::int64_t start = clock.Millis();
  clock.Sleep(60000);
  EXPECT_LT(clock.Millis() - start, 30000);
}

TEST_F(SignalsTest, ResizeStopAndContinueAreEachTakenOnceAndWake) {
  struct Case {
    int signal;
    bool (*take)();
  };
  const Case cases[] = {
      {SIGWINCH, TakeResizeRequest}, {SIGTSTP, TakeStopRequest}, {SIGCONT, TakeContinueRequest}};
  for (const Case& c : cases) {
    raise(c.signal);
    EXPECT_TRUE(wake.HasData()) << c.signal;
    EXPECT_TRUE(c.take()) << c.signal;
    EXPECT_FALSE(c.take()) << c.signal;
    EXPECT_FALSE(TakeQuitRequest()) << c.signal;
    EXPECT_FALSE(QuitPending()) << c.signal;
  }
}

// A stop runs the stop hook (which in the console stops the process until it
// continues) and a continue from elsewhere the continue hook; each is
// reported as a resize, so the whole screen is drawn again.
TEST_F(SignalsTest, TheInputRedrawsAfterAStopOrAContinue) {
  TestPipe terminal;
  FakeClock clock;
  int stops = 0, continues = 0;
  TerminalInput input(terminal.Read.Get(), clock);
  input.SetJobControl([&stops] { ++stops, raise(SIGCONT); }, [&continues] { ++continues; });
  InputEvent e;
  raise(SIGTSTP);
  ASSERT_TRUE(input.Poll(e));
  EXPECT_EQ(e.Kind, InputKind::Resize);
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(input.Poll(e)) << "the continue that ended the stop is not a second one";
  EXPECT_EQ(continues, 0);
  raise(SIGCONT);
  ASSERT_TRUE(input.Poll(e));
  EXPECT_EQ(e.Kind, InputKind::Resize);
  EXPECT_EQ(continues, 1);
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
  for (int signal : {SIGINT, SIGWINCH, SIGTSTP, SIGCONT, SIGSEGV, SIGPIPE}) {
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
