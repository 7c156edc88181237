#include "platform/terminal_input.h"

#include <gtest/gtest.h>

#include "pipe_fixture.h"
#include "platform/fake/fake_clock.h"
#include "platform/key_codes.h"
#include "platform/system_clock.h"
#include "platform/terminal_waiter.h"

namespace platform {
namespace {

class TerminalInputTest : public ::testing::Test {
 protected:
  // The next event's key code; 0 when Poll has none.
  std::uint16_t NextKey() {
    InputEvent e;
    if (!input.Poll(e)) return 0;
    EXPECT_EQ(e.Kind, InputKind::Key);
    return e.KeyCode;
  }

  TestPipe pipe;
  FakeClock clock;
  TerminalInput input{pipe.Read.Get(), clock};
};

TEST_F(TerminalInputTest, DecodesWhatTheTerminalSent) {
  pipe.Send("\x1B[Ab");
  EXPECT_EQ(NextKey(), kbUp);
  EXPECT_EQ(input.MillisUntilDue(), 0);  // "b" is ready
  EXPECT_EQ(NextKey(), 0x3062);
  EXPECT_EQ(NextKey(), 0);
  EXPECT_EQ(input.MillisUntilDue(), -1);
}

TEST_F(TerminalInputTest, LoneEscIsTheEscKeyAfterTheTimeout) {
  pipe.Send("\x1B");
  EXPECT_EQ(NextKey(), 0);
  EXPECT_EQ(input.MillisUntilDue(), TerminalInput::kEscTimeoutMs);
  clock.Advance(TerminalInput::kEscTimeoutMs - 1);
  EXPECT_EQ(NextKey(), 0);
  EXPECT_EQ(input.MillisUntilDue(), 1);
  clock.Advance(1);
  EXPECT_EQ(input.MillisUntilDue(), 0);
  EXPECT_EQ(NextKey(), kbEsc);
  EXPECT_EQ(input.MillisUntilDue(), -1);
}

TEST_F(TerminalInputTest, TheTimeoutRunsFromTheLastByte) {
  pipe.Send("\x1B");
  EXPECT_EQ(NextKey(), 0);
  clock.Advance(20);
  pipe.Send("[");
  EXPECT_EQ(NextKey(), 0);
  clock.Advance(20);
  pipe.Send("B");
  EXPECT_EQ(NextKey(), kbDown);
}

TEST_F(TerminalInputTest, AnUnfinishedSequenceIsDroppedAfterTheTimeout) {
  pipe.Send("\x1B[1;");
  EXPECT_EQ(NextKey(), 0);
  clock.Advance(TerminalInput::kEscTimeoutMs);
  EXPECT_EQ(NextKey(), 0);
  EXPECT_EQ(input.MillisUntilDue(), -1);
  pipe.Send("5");
  EXPECT_EQ(NextKey(), 0x0635);
}

TEST_F(TerminalInputTest, AClosedTerminalIsReportedAsQuitOnce) {
  pipe.Send("x");
  pipe.Write = UniqueFd();
  EXPECT_EQ(NextKey(), 0x2D78);
  InputEvent e;
  ASSERT_TRUE(input.Poll(e));
  EXPECT_EQ(e.Kind, InputKind::Quit);
  EXPECT_FALSE(input.Poll(e));
  EXPECT_EQ(input.WaitFd(), -1);
  EXPECT_EQ(input.MillisUntilDue(), -1);
}

// The waiter's waits must return at once here; a fault shows as a wait of a
// minute and a failure, not as a hang.
class TerminalWaiterTest : public TerminalInputTest {
 protected:
  static constexpr int kLong = 60000;
  static constexpr int kPromptly = 5000;

  std::int64_t WaitMillis(int timeoutMs) {
    std::int64_t start = realClock.Millis();
    waiter.Wait(timeoutMs);
    return realClock.Millis() - start;
  }
  bool WakePending() const {
    std::uint64_t count = 0;
    return read(waiter.WakeFd(), &count, sizeof count) == sizeof count;
  }

  SystemClock realClock;
  TerminalWaiter waiter{input};
};

TEST_F(TerminalWaiterTest, AWakeEndsTheWaitAndIsConsumed) {
  waiter.Wake();
  EXPECT_LT(WaitMillis(kLong), kPromptly);
  EXPECT_FALSE(WakePending());
}

TEST_F(TerminalWaiterTest, WakesFromTheWaitWithoutLimit) {
  waiter.Wake();
  EXPECT_LT(WaitMillis(-1), kPromptly);
}

TEST_F(TerminalWaiterTest, InputEndsTheWait) {
  pipe.Send("a");
  EXPECT_LT(WaitMillis(kLong), kPromptly);
}

TEST_F(TerminalWaiterTest, ADueEscCutsTheWaitShort) {
  pipe.Send("\x1B");
  EXPECT_EQ(NextKey(), 0);  // read: the pipe is empty again
  clock.Advance(TerminalInput::kEscTimeoutMs);
  EXPECT_LT(WaitMillis(kLong), kPromptly);
  EXPECT_EQ(NextKey(), kbEsc);
}

// A wait that ends without input (its timeout, a wake-up) leaves nothing
// to read: the next Poll tries none. Input that came meanwhile waits for the
// next wait, which returns at once for it.
TEST_F(TerminalWaiterTest, OnlyAWaitThatSawInputLeadsToARead) {
  waiter.Wake();
  WaitMillis(kLong);
  pipe.Send("a");
  EXPECT_EQ(NextKey(), 0) << "the wait saw no input";
  EXPECT_LT(WaitMillis(kLong), kPromptly);
  EXPECT_EQ(NextKey(), 0x1E61);
  EXPECT_LT(WaitMillis(0), kPromptly);
  EXPECT_EQ(NextKey(), 0);
}

TEST_F(TerminalWaiterTest, QueuedEventsCutTheWaitShort) {
  pipe.Send("ab");
  EXPECT_EQ(NextKey(), 0x1E61);
  EXPECT_LT(WaitMillis(kLong), kPromptly);
}

}  // namespace
}  // namespace platform
