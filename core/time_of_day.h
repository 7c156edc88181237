// Times of day as the program counts them: seconds and hundredths since
// midnight, 32-bit signed.
#pragma once
#include <cstdint>

#include "platform/clock.h"

inline constexpr std::int32_t kSecondsPerDay = 86400;
inline constexpr std::int32_t kHundredthsPerDay = 8640000;

// hour * 3600 + minute * 60 + second (0..86399).
std::int32_t SecondsOfDay(const platform::TimeOfDay& time);
// hour * 360000 + minute * 6000 + second * 100 + hundredths (0..8639999).
std::int32_t HundredthsOfDay(const platform::TimeOfDay& time);
