/*
 * Derives the time of day from the millisecond counter and a movable midnight, so advancing the
 * counter moves both.
 */
#include "platform/fake/fake_clock.h"

namespace platform {

namespace {
constexpr std::int64_t kDayMillis = 24LL * 3600 * 1000;
}

TimeOfDay FakeClock::Time() const {
  std::int64_t ms = (millis_ - dayBaseMillis_) % kDayMillis;
  if (ms < 0) ms += kDayMillis;
  TimeOfDay t;
  t.Hour = static_cast<int>(ms / 3600000);
  t.Minute = static_cast<int>(ms / 60000 % 60);
  t.Second = static_cast<int>(ms / 1000 % 60);
  t.Hundredths = static_cast<int>(ms / 10 % 100);
  return t;
}

void FakeClock::SetTime(int hour, int minute, int second, int hundredths) {
  std::int64_t sinceMidnight = ((hour * 60LL + minute) * 60 + second) * 1000 + hundredths * 10LL;
  // With millis_ at 5000, setting 00:00:10 puts midnight at -5000; Time then computes 5000 + 5000
  // = 10000 ms, ten seconds.
  dayBaseMillis_ = millis_ - sinceMidnight;
}

void FakeWaiter::Wait(int timeoutMs) {
  timeouts_.push_back(timeoutMs);
  if (timeoutMs > 0) clock_.Advance(timeoutMs);
}

}  // namespace platform
