/*
 * Derives the daily log's path from the directory of a log name and a calendar date.
 */
#include "logging/auto_log_name.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// 67 characters plus day (2), weekday (2) and extension (4) make at most 75.
constexpr std::size_t kDirectoryAndMonthMax = 67;
constexpr char kExtension[] = ".LOG";
constexpr int kDaysOfWeek = 7;
constexpr std::array<const char*, kDaysOfWeek> kWeekdayCodes = {"SU", "MO", "TU", "WE",
                                                                "TH", "FR", "SA"};

// The last two decimal digits of value, with a leading zero.
std::string TwoDigits(int value) {
  // The remainder keeps the sign of value: 1996 gives 96, while -4 stays -4 and becomes 96 by the
  // addition.
  int v = value % 100;
  if (v < 0) v += 100;
  return {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
}

const char* WeekdayCode(int dayOfWeek) {
  int d = dayOfWeek % kDaysOfWeek;
  if (d < 0) d += kDaysOfWeek;
  return kWeekdayCodes[static_cast<std::size_t>(d)];
}

}  // namespace

std::string DirectoryPart(std::string_view path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string AutoLogName(std::string_view logName, const platform::CalendarDate& date) {
  std::string name = DirectoryPart(logName) + TwoDigits(date.Year) + TwoDigits(date.Month);
  // Only a directory longer than 63 characters loses anything here, and the month and year digits
  // go first.
  name.resize(std::min(name.size(), kDirectoryAndMonthMax));
  name += TwoDigits(date.Day) + WeekdayCode(date.DayOfWeek) + kExtension;
  return name;
}
