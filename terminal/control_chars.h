// The control characters the terminal screen acts on at once, before the
// parser and also in the middle of a sequence, which they neither end nor
// disturb: BEL, BS, HT, LF, VT, FF, CR, SO and SI.
#pragma once
#include <cstdint>

#include "terminal/term_screen.h"

// Acts on c when it is one of them and returns true; false for every other
// byte (which goes to the parser).
bool ActOnControl(TTermScreen& screen, std::uint8_t c);
