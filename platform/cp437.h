// Code page 437, the character set of the PC screen, and its Unicode glyphs.
#pragma once
#include <cstdint>

namespace platform {

// The glyph a PC screen shows for a CP437 byte: 01h-1Fh and 7Fh are their
// display glyphs (smileys, arrows, house); 00h shows as a space.
char32_t Cp437ToUnicode(std::uint8_t byte);

// The CP437 byte for a character, or -1 when CP437 has no such character.
// Control characters map to themselves, and so do their display glyphs;
// a few look-alikes (Greek beta, micro sign, ...) map to the byte that shows them.
int UnicodeToCp437(char32_t ch);

}  // namespace platform
