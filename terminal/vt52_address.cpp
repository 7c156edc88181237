#include "terminal/vt52_address.h"

#include "terminal/action_handlers.h"
#include "terminal/seq_parser.h"

namespace {

// The coordinate of row or column 0.
constexpr std::uint8_t kCoordinateBase = 0x20;

}  // namespace

// In ANSI mode ESC Y means nothing and no coordinates follow.
void DirectCursorAddress(TTermScreen& s) {
  if (s.Vt52Mode) s.AddressBytes = 2;
}

bool CountCoordinate(std::uint8_t& awaited, std::uint8_t c) {
  if (awaited == 0) return false;
  if (c < kCoordinateBase) {
    if (c == kEsc) awaited = 0;
    return false;
  }
  --awaited;
  return true;
}

// The row and column are limited as those of the cursor position.
bool TakeAddressByte(TTermScreen& s, std::uint8_t c) {
  if (!CountCoordinate(s.AddressBytes, c)) return false;
  if (s.AddressBytes == 1) {
    s.AddressRow = static_cast<std::int16_t>(c - kCoordinateBase);
    return true;
  }
  s.WrapPending = false;
  PlaceCursor(s, s.AddressRow, c - kCoordinateBase);
  return true;
}
