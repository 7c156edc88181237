// xterm mouse reports as press, release and move events, with the buttons
// held after each.
#pragma once
#include <cstdint>
#include <optional>

#include "platform/input.h"

namespace platform {

class MouseDecoder {
 public:
  // code: xterm's button code (button in bits 0-1, Shift 4, Alt 8, Ctrl 16,
  // motion 32, wheel 64, further buttons 128); x, y: the zero-based cell;
  // released: an SGR release report (X10 reports a release as button 3).
  // The middle button gives no event; the wheel's notches up and down give
  // a MouseWheel event each.
  std::optional<InputEvent> Report(int code, int x, int y, bool released);

 private:
  std::uint8_t held_ = 0;  // MouseButton bits
};

}  // namespace platform
