// One character cell of the PC text screen: CP437 character in the low byte,
// PC text attribute in the high byte (foreground bits 0-3, background bits 4-6,
// bit 7 blink or bright background).
#pragma once
#include <cstdint>

namespace platform {

using Cell = std::uint16_t;

constexpr Cell MakeCell(std::uint8_t ch, std::uint8_t attr) {
  return static_cast<Cell>(ch | (attr << 8));
}
constexpr std::uint8_t CellChar(Cell c) { return static_cast<std::uint8_t>(c & 0xFF); }
constexpr std::uint8_t CellAttr(Cell c) { return static_cast<std::uint8_t>(c >> 8); }

}  // namespace platform
