/*
 * Folds the clock's fields into one integer: 01:02:03 gives 3600 + 120 + 3 = 3723 seconds.
 */
#include "core/time_of_day.h"

std::int32_t SecondsOfDay(const platform::TimeOfDay& time) {
  return time.Hour * 3600 + time.Minute * 60 + time.Second;
}

std::int32_t HundredthsOfDay(const platform::TimeOfDay& time) {
  return time.Hour * 360000 + time.Minute * 6000 + time.Second * 100 + time.Hundredths;
}
