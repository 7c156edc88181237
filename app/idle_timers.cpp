#include "app/idle_timers.h"

#include <algorithm>

#include "core/batch_state.h"
#include "core/program_state.h"

namespace {

// A WaitLeft below this means the end value wrapped past midnight.
constexpr std::int32_t kWaitWrapLimit = -37000;
// A release time further ahead than this is taken to lie before midnight.
constexpr std::int32_t kPromptWrapLimit = 10000;
constexpr int kMillisPerHundredth = 10;

// now moved into the day of PromptReleaseTime by the midnight rule (64-bit,
// so that no release time can overflow the comparison).
std::int64_t PromptNow(std::int32_t nowHundredths) {
  std::int64_t now = nowHundredths;
  return std::int64_t{PromptReleaseTime} - kPromptWrapLimit > now ? now + kHundredthsPerDay : now;
}

}  // namespace

int MillisToNextSecond(const platform::TimeOfDay& time) {
  return (100 - std::clamp(time.Hundredths, 0, 99)) * kMillisPerHundredth;
}

void StepWaitCountdown(std::int32_t nowSeconds) {
  if (WaitEnd == 0) return;
  WaitLeft = WaitEnd - nowSeconds;
  if (WaitLeft < kWaitWrapLimit) WaitLeft += kSecondsPerDay;
  if (WaitLeft <= 0) WaitEnd = 0;
  RefreshFlags |= kRefreshStatusLine;
}

void StepPromptRelease(std::int32_t nowHundredths) {
  if (!PromptMatched) return;
  if (PromptNow(nowHundredths) > PromptReleaseTime) {
    PromptMatched = false;
    EtxReady = true;
    BatchReady = true;
  }
}

int IdleWaitMillis(const platform::TimeOfDay& now) {
  if (WaitEnd != 0) return MillisToNextSecond(now);
  if (BatchState != kBatchRunning || !PromptMatched) return -1;
  // Released in the first hundredth after PromptReleaseTime; never more than a day away.
  std::int64_t due = std::int64_t{PromptReleaseTime} + 1 - PromptNow(HundredthsOfDay(now));
  return static_cast<int>(std::clamp<std::int64_t>(due, 0, kHundredthsPerDay) *
                          kMillisPerHundredth);
}
