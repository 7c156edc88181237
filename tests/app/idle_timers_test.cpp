// The idle cycle's timers: times of day, the WAIT countdown across midnight,
// the release of a prompt delay with its midnight rule, and how long the
// event loop may sleep before one of them is due.
#include "app/idle_timers.h"

#include <gtest/gtest.h>

#include "core/batch_state.h"
#include "core/program_state.h"
#include "platform/fake/fake_clock.h"

namespace {

// RefreshFlags is cleared here separately because the countdown tests compare its whole value, and
// a flag left over from elsewhere would make them fail.
class IdleTimersTest : public ::testing::Test {
 protected:
  IdleTimersTest() {
    ResetProgramState();
    ResetBatchState();
    RefreshFlags = 0;
  }
  ~IdleTimersTest() override {
    ResetProgramState();
    ResetBatchState();
  }
};

platform::TimeOfDay At(int hour, int minute, int second, int hundredths = 0) {
  return platform::TimeOfDay{hour, minute, second, hundredths};
}

TEST(TimeOfDayTest, SecondsAndHundredthsOfDay) {
  EXPECT_EQ(SecondsOfDay(At(0, 0, 0)), 0);
  // Hundredths are dropped, not rounded: 09:05:07.99 gives 32707, the same as 09:05:07.00.
  EXPECT_EQ(SecondsOfDay(At(9, 5, 7, 99)), 9 * 3600 + 5 * 60 + 7);
  EXPECT_EQ(SecondsOfDay(At(23, 59, 59)), 86399);
  EXPECT_EQ(HundredthsOfDay(At(0, 0, 0)), 0);
  EXPECT_EQ(HundredthsOfDay(At(9, 5, 7, 42)), 9 * 360000 + 5 * 6000 + 7 * 100 + 42);
  EXPECT_EQ(HundredthsOfDay(At(23, 59, 59, 99)), 8639999);
}

TEST_F(IdleTimersTest, WaitCountdown) {
  struct Case {
    const char* what;
    std::int32_t waitEnd, now;
    std::int32_t left;
    bool over;
  };
  // A WAIT of 30 s started at 23:59:50 ends at 00:00:20 (end value 20).
  const Case cases[] = {
      {"23:59:50, just started across midnight", 20, 86390, 30, false},
      {"23:59:59", 20, 86399, 21, false},
      {"00:00:00", 20, 0, 20, false},
      {"00:00:19", 20, 19, 1, false},
      {"00:00:20: over", 20, 20, 0, true},
      {"over and late", 20, 25, -5, true},
      {"a long WAIT within the day", 50000, 10000, 40000, false},
      {"one second left", 1000, 999, 1, false},
      {"the end reached", 1000, 1000, 0, true},
  };
  // A large negative difference means that the end lies after midnight and a day is added: 20 -
  // 86390 = -86370, plus 86400 gives 30. A small one means that the end has passed: 20 - 25 stays
  // -5 and the WAIT is over.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WaitEnd = c.waitEnd;
    // Cleared for each case, or the flag set by the case before would hide a missing redraw
    // request.
    RefreshFlags = 0;
    StepWaitCountdown(c.now);
    EXPECT_EQ(WaitLeft, c.left);
    // 0 marks that no WAIT is pending, so a finished WAIT clears WaitEnd while WaitLeft keeps its
    // last value.
    EXPECT_EQ(WaitEnd, c.over ? 0 : c.waitEnd);
    EXPECT_EQ(RefreshFlags, kRefreshStatusLine);
  }
}

TEST_F(IdleTimersTest, WithoutAWaitTheCountdownChangesNothing) {
  WaitLeft = 7;
  StepWaitCountdown(86390);
  // WaitEnd is 0 after the reset, so the step must leave WaitLeft alone and request no redraw,
  // even this close to midnight.
  EXPECT_EQ(WaitEnd, 0);
  EXPECT_EQ(WaitLeft, 7);
  EXPECT_EQ(RefreshFlags, 0);
}

TEST_F(IdleTimersTest, PromptRelease) {
  struct Case {
    const char* what;
    std::int32_t release, now;
    bool released;
  };
  // Matched at 23:59:59.90 with a delay of 50 hundredths: release 8640040.
  constexpr std::int32_t kPastMidnight = 8639990 + 50;
  // The release needs a time strictly later than the release time. 8640040 is 40 past the 8640000
  // hundredths of a day, so after midnight 40 still waits and 41 releases. A remaining delay above
  // 10000 releases at once: 510500 - 500000 = 10500 does, and so does 10400 a second later, but
  // exactly 10000 waits.
  const Case cases[] = {
      {"23:59:59.90", kPastMidnight, 8639990, false},
      {"23:59:59.99", kPastMidnight, 8639999, false},
      {"00:00:00.00", kPastMidnight, 0, false},
      {"00:00:00.40, the release time itself", kPastMidnight, 40, false},
      {"00:00:00.41", kPastMidnight, 41, true},
      {"within the day, at the release time", 100000, 100000, false},
      {"within the day, after it", 100000, 100001, true},
      {"a delay of 10500 releases at once", 500000 + 10500, 500000, true},
      {"... and a second later", 500000 + 10500, 500100, true},
      {"a delay of exactly 10000 waits", 500000 + 10000, 500000, false},
      {"released just before midnight", 8639900, 8639901, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PromptMatched = true;
    EtxReady = BatchReady = false;
    PromptReleaseTime = c.release;
    StepPromptRelease(c.now);
    // A release clears the match and sets both ready flags in the same step; before it, all three
    // stay as they were.
    EXPECT_EQ(PromptMatched, !c.released);
    EXPECT_EQ(EtxReady, c.released);
    EXPECT_EQ(BatchReady, c.released);
  }
}

TEST_F(IdleTimersTest, WithoutAMatchedPromptNothingIsReleased) {
  PromptReleaseTime = 100;
  // 5000 is well past the release time of 100, so PromptMatched alone holds the release back.
  StepPromptRelease(5000);
  EXPECT_FALSE(PromptMatched);
  EXPECT_FALSE(EtxReady);
  EXPECT_FALSE(BatchReady);
}

TEST_F(IdleTimersTest, IdleWaitMillis) {
  struct Case {
    const char* what;
    std::uint8_t batchState;
    std::int32_t waitEnd;
    bool matched;
    std::int32_t release;
    platform::TimeOfDay now;
    int millis;
  };
  // -1 means that no timer is pending. A WAIT sleeps to the next full second: at 37 hundredths, 63
  // remain, which is 630 ms. A prompt sleeps one hundredth beyond its release time because the
  // release is strict: 8640040 - 8639990 + 1 = 51 hundredths, or 510 ms. A running WAIT comes
  // first, even when the matched prompt is already due.
  const Case cases[] = {
      {"nothing pending", kBatchIdle, 0, false, 0, At(12, 0, 0, 37), -1},
      {"a WAIT: the next second", kBatchRunning, 50000, false, 0, At(12, 0, 0, 37), 630},
      {"a WAIT holds a matched prompt back", kBatchRunning, 50000, true, 100, At(12, 0, 0, 37),
       630},
      {"a prompt before midnight", kBatchRunning, 0, true, 8640040, At(23, 59, 59, 90), 510},
      {"the same prompt after midnight", kBatchRunning, 0, true, 8640040, At(0, 0, 0, 30), 110},
      {"a prompt that is due", kBatchRunning, 0, true, 100000, At(0, 16, 40, 50), 0},
      {"a delay above 10000", kBatchRunning, 0, true, 500000 + 10500, At(1, 23, 20, 0), 0},
      {"a paused batch releases nothing", kBatchPaused, 0, true, 8640040, At(23, 59, 59, 90), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BatchState = c.batchState;
    WaitEnd = c.waitEnd;
    PromptMatched = c.matched;
    PromptReleaseTime = c.release;
    EXPECT_EQ(IdleWaitMillis(c.now), c.millis);
  }
}

TEST_F(IdleTimersTest, SleepingTheWaitReachesTheReleaseAcrossMidnight) {
  platform::FakeClock clock;
  clock.SetTime(23, 59, 59, 90);
  BatchState = kBatchRunning;
  PromptMatched = true;
  PromptReleaseTime = HundredthsOfDay(clock.Time()) + 50;
  int calls = 0;
  // The limit of ten turns ends the test with a failure, not an endless loop, should the prompt
  // never be released.
  while (PromptMatched && calls < 10) {
    int wait = IdleWaitMillis(clock.Time());
    // Has to stop the test on -1, since the clock must not be advanced by a negative time.
    ASSERT_GE(wait, 0);
    clock.Advance(wait);
    StepPromptRelease(HundredthsOfDay(clock.Time()));
    ++calls;
  }
  EXPECT_FALSE(PromptMatched);
  // One sleep must be enough: 510 ms from 23:59:59.90 lead to 00:00:00.41, the first moment that
  // releases. A sleep of 500 ms would stop at the release time itself and need another turn.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(HundredthsOfDay(clock.Time()), 41);
}

}  // namespace
