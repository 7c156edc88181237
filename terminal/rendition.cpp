#include <array>

#include "terminal/action_handlers.h"

namespace {

constexpr std::uint16_t kNormal = 0x0700;
constexpr std::uint16_t kIntensity = 0x0800;
constexpr std::uint16_t kBlink = 0x8000;
constexpr std::uint16_t kForeground = 0x0700;
constexpr std::uint16_t kBackground = 0x7000;

// ANSI colour n (black, red, green, yellow, blue, magenta, cyan, white) as
// the PC colour number.
constexpr std::array<std::uint16_t, 8> kPcColour = {0, 4, 2, 6, 1, 5, 3, 7};

// Foreground and background change places; intensity and blink go.
std::uint16_t Reversed(std::uint16_t attr) {
  return static_cast<std::uint16_t>(((attr & kForeground) << 4) | ((attr & kBackground) >> 4));
}

std::uint16_t Rendition(std::uint16_t attr, int n) {
  if (n == 0) return kNormal;
  if (n == 1) return attr | kIntensity;
  if (n == 5) return attr | kBlink;
  if (n == 4 || n == 7) return Reversed(attr);
  if (n >= 30 && n <= 37)
    return static_cast<std::uint16_t>((attr & 0xF8FF) + kPcColour[n - 30] * 0x100);
  if (n >= 40 && n <= 47)
    return static_cast<std::uint16_t>((attr & 0x8FFF) + kPcColour[n - 40] * 0x1000);
  return attr;
}

}  // namespace

void SelectRendition(TTermScreen& s) {
  for (int i = 0; i < s.Step.ParamCount; ++i) s.Attr = Rendition(s.Attr, s.Step.Params[i]);
}
