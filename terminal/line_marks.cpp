/*
 * Builds the two marker lines from the shared prefix, a clock time and, for the line's return, the
 * length of the gap.
 */
#include "terminal/line_marks.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string Clock(const platform::TimeOfDay& at) {
  char text[16];
  // Clamping keeps each field at two digits, so the text fits the buffer.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", std::clamp(at.Hour, 0, 23),
                std::clamp(at.Minute, 0, 59), std::clamp(at.Second, 0, 59));
  return text;
}

std::string Gap(std::int64_t millis) {
  // A negative gap counts as zero; 42999 ms gives 42 seconds, shown as 0:00:42.
  long long seconds = std::max<std::int64_t>(millis, 0) / 1000;
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return text;
}

}  // namespace

std::string LineDownMark(const platform::TimeOfDay& at) {
  return std::string(kLineMarkPrefix) + "LINE DOWN " + Clock(at);
}

std::string LineBackMark(const platform::TimeOfDay& at, std::int64_t gapMillis) {
  return std::string(kLineMarkPrefix) + "LINE BACK " + Clock(at) + " after " + Gap(gapMillis);
}
