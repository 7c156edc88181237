// The US keyboard layout: which PC key types each printable ASCII character.
#pragma once
#include <cstdint>

namespace platform {

// Scan code of the key that types ch on a US keyboard (with or without
// Shift); 0 for anything that is not printable ASCII.
std::uint8_t UsScanCode(char32_t ch);

}  // namespace platform
