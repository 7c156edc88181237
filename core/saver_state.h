// The screen saver's state, stepped by the idle cycle: 0 quiet period not
// started, 1 start a quiet period, 2 waiting, 3 saver on the screen, 4 stop.
#pragma once
#include <cstdint>

inline std::uint8_t SaverState = 0;
