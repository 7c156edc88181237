// What the keys of a VT220-class terminal send to a VAX host: the function,
// cursor and editing keys (keys without a character) and the numeric keypad
// in application mode.
#pragma once
#include <cstdint>
#include <string_view>

// The sequence of a key without a character by its scan code; the cursor keys
// send their application form (ESC O A) when cursorKeyAppMode is set, else
// ESC [ A. Empty for keys that send nothing (Shift+F5, for one).
std::string_view VaxKeySequence(std::uint8_t scan, bool cursorKeyAppMode);

// The application-mode sequence of a keypad key with a character (Num Lock
// on) by its scan code: keypad 5 (4Ch) sends ESC O u. Empty for other keys.
std::string_view KeypadSequence(std::uint8_t scan);
