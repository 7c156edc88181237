// Numbers written by the operator in program files and start-up options:
// decimal, or hexadecimal after a "$" ("255", "$FF", " -1").
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// The value of text: leading blanks, an optional sign, then decimal digits or
// "$" and hexadecimal digits, and nothing else. nullopt for any other text
// (empty, trailing blanks or characters) and for values outside 32 bits;
// hexadecimal takes all 32 bits, so "$FFFFFFFF" is -1.
std::optional<std::int32_t> ValNumber(std::string_view text);
