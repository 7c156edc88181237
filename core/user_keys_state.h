// The texts of the user keys Alt+F1 to Alt+F10, shared by the menu bar that
// lists them and the command that runs them as a batch.
#pragma once
#include <array>
#include <cstddef>
#include <string>

constexpr std::size_t kUserKeyCount = 10;
// Entry n - 1 belongs to Alt+Fn; an empty text: no key. The lines of a
// text are separated by 11h (kKeyLineSeparator).
inline std::array<std::string, kUserKeyCount> UserKeys;
