// The basic build's video menu: commands 1510 to 1516 and the screen mode
// words they stand for (25, 28, 30, 34, 43, 50 and 60 lines).
#pragma once
#include <array>
#include <cstdint>
#include <optional>

struct TBasicVideoEntry {
  std::uint16_t Command;
  std::uint16_t Mode;
};

inline constexpr std::array<TBasicVideoEntry, 7> kBasicVideoModes{{
    {1510, 0x0003},
    {1511, 0x0203},
    {1512, 0x2003},
    {1513, 0x2203},
    {1514, 0x1103},
    {1515, 0x0103},
    {1516, 0x2103},
}};

// The mode of a video command; nullopt for any other command.
inline std::optional<std::uint16_t> BasicVideoMode(std::uint16_t command) {
  for (const auto& e : kBasicVideoModes)
    if (e.Command == command) return e.Mode;
  return std::nullopt;
}

// The command of a mode; 1510 (25 lines) for a mode not in the menu.
inline std::uint16_t BasicVideoCommand(std::uint16_t mode) {
  for (const auto& e : kBasicVideoModes)
    if (e.Mode == mode) return e.Command;
  return kBasicVideoModes[0].Command;
}
