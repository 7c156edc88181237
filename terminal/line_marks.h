// The marked lines the console puts into the scroll-back and the session log
// when the line to the exchange goes down and when it is back, so that a
// reader of the log can tell a quiet exchange from a dead line:
//   "\x10 KORVELT LINE DOWN 02:31:05"
//   "\x10 KORVELT LINE BACK 02:31:47 after 0:00:42"
// They begin with kLineMarkPrefix, whose first byte (DLE, shown as a right
// pointer) is a control character the filter never lets into a received line.
#pragma once
#include <cstdint>
#include <string>

#include "platform/clock.h"

inline constexpr char kLineMarkPrefix[] = "\x10 KORVELT ";

// The mark of a line gone down at the time of day at.
std::string LineDownMark(const platform::TimeOfDay& at);
// The mark of a line back at the time of day at after gapMillis without it
// (the gap as hours:minutes:seconds, rounded down).
std::string LineBackMark(const platform::TimeOfDay& at, std::int64_t gapMillis);
