// Time of day and date as the console reads them, a monotonic millisecond
// counter for timeouts, and millisecond sleeps.
#pragma once
#include <cstdint>

namespace platform {

struct TimeOfDay {
  int Hour = 0, Minute = 0, Second = 0, Hundredths = 0;
};

struct CalendarDate {
  int Year = 1980, Month = 1, Day = 1;
  int DayOfWeek = 0;  // 0 = Sunday .. 6 = Saturday
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimeOfDay Time() const = 0;
  virtual CalendarDate Date() const = 0;
  // Milliseconds since an arbitrary start; never goes backwards.
  virtual std::int64_t Millis() const = 0;
  virtual void Sleep(int milliseconds) = 0;
};

}  // namespace platform
