// A clock the test sets; sleeping and waiting advance it instead of blocking.
#pragma once
#include <vector>

#include "platform/clock.h"
#include "platform/waiter.h"

namespace platform {

class FakeClock : public Clock {
 public:
  TimeOfDay Time() const override;
  CalendarDate Date() const override { return date_; }
  std::int64_t Millis() const override { return millis_; }
  void Sleep(int milliseconds) override { Advance(milliseconds); }

  // Sets the time of day; Millis keeps running from where it is.
  void SetTime(int hour, int minute, int second, int hundredths = 0);
  void SetDate(const CalendarDate& date) { date_ = date; }
  void Advance(std::int64_t milliseconds) { millis_ += milliseconds; }

 private:
  std::int64_t millis_ = 0;
  std::int64_t dayBaseMillis_ = 0;  // Millis() at 00:00:00.00 of the set day
  CalendarDate date_;
};

// A waiter that never blocks: it records each timeout asked for and advances
// the clock by it (a negative timeout advances nothing).
class FakeWaiter : public Waiter {
 public:
  explicit FakeWaiter(FakeClock& clock) : clock_(clock) {}
  void Wait(int timeoutMs) override;
  void Wake() override { ++wakes_; }

  const std::vector<int>& Timeouts() const { return timeouts_; }
  int Wakes() const { return wakes_; }

 private:
  FakeClock& clock_;
  std::vector<int> timeouts_;
  int wakes_ = 0;
};

}  // namespace platform
