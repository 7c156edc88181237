// The VT52 direct cursor address ESC Y row column: its two coordinates are
// raw bytes (the row or column plus 32, a blank for 0) that the recogniser's
// tables cannot take, so the screen takes them itself after the sequence.
#pragma once
#include <cstdint>

#include "terminal/term_screen.h"

// The action code of the direct cursor address, after which the
// coordinates follow.
constexpr std::uint8_t kActDirectAddress = 181;

// Counts c off the coordinates still awaited and returns true when it is
// one. Controls are not coordinates and return false: they act as ever, and
// ESC gives the address up (its sequence starts instead).
bool CountCoordinate(std::uint8_t& awaited, std::uint8_t c);

// Takes c as the next coordinate while one is awaited and returns true; the
// column places the cursor.
bool TakeAddressByte(TTermScreen& screen, std::uint8_t c);
