/*
 * Takes the time of day and date from the realtime clock, but the millisecond counter from the
 * monotonic one, which does not jump when the date is set.
 */
#include "platform/system_clock.h"

#include <cerrno>
#include <ctime>

#include "platform/signals.h"

namespace platform {

namespace {

constexpr long kNanosPerMilli = 1000000;
constexpr long kNanosPerHundredth = 10000000;

struct LocalNow {
  std::tm Fields{};
  long Nanos = 0;
};

LocalNow Now() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  LocalNow now;
  localtime_r(&ts.tv_sec, &now.Fields);
  now.Nanos = ts.tv_nsec;
  return now;
}

}  // namespace

TimeOfDay SystemClock::Time() const {
  LocalNow now = Now();
  // Division drops the remainder: 987654321 ns gives 98 hundredths, so the result stays within 0
  // to 99.
  return {now.Fields.tm_hour, now.Fields.tm_min, now.Fields.tm_sec,
          static_cast<int>(now.Nanos / kNanosPerHundredth)};
}

CalendarDate SystemClock::Date() const {
  std::tm t = Now().Fields;
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_wday};
}

std::int64_t SystemClock::Millis() const {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / kNanosPerMilli;
}

void SystemClock::Sleep(int milliseconds) {
  if (milliseconds <= 0 || QuitPending()) return;
  // 1500 ms becomes 1 s and 500000000 ns. After an interruption nanosleep leaves the remaining
  // time in left, so the loop does not start over.
  timespec left{milliseconds / 1000, (milliseconds % 1000) * kNanosPerMilli};
  // A request to end cuts the sleep short, so that nothing holds up the end.
  while (nanosleep(&left, &left) != 0 && errno == EINTR && !QuitPending()) {
  }
}

}  // namespace platform
