// The name of the automatic daily log: the directory of the log name in use,
// then YYMMDD and a two-letter weekday code, then ".LOG" (960521TU.LOG).
#pragma once
#include <string>
#include <string_view>

#include "platform/clock.h"

// The directory part of path: everything up to and including its last '/';
// empty when it has none.
std::string DirectoryPart(std::string_view path);

// The automatic log for date, in the directory of logName. The directory with
// year and month is cut to 67 characters, so the whole name stays within the
// 79 of a log name. A day of week outside 0..6 is taken modulo 7.
std::string AutoLogName(std::string_view logName, const platform::CalendarDate& date);
