// The operating system's clock: local time of day and date, a monotonic
// millisecond counter and sleeps.
#pragma once
#include "platform/clock.h"

namespace platform {

class SystemClock : public Clock {
 public:
  TimeOfDay Time() const override;
  CalendarDate Date() const override;
  std::int64_t Millis() const override;
  // Returns early, or at once, once a request to end is pending.
  void Sleep(int milliseconds) override;
};

}  // namespace platform
