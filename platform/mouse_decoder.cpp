/*
 * Turns each mouse report into at most one event, with held_ carrying the pressed buttons from one
 * report to the next. The wheel bit is tested first, then motion, then release, and what remains
 * is a press. Reports must come in order, since an event's Buttons builds on those before it.
 */
#include "platform/mouse_decoder.h"

#include <algorithm>

#include "platform/key_codes.h"

namespace platform {

namespace {

constexpr int kButtonMask = 0x03, kShift = 0x04, kAlt = 0x08, kCtrl = 0x10, kMotion = 0x20,
              kWheel = 0x40, kMoreButtons = 0x80;
constexpr int kNoButton = 3;

std::uint8_t ButtonBit(int button) {
  if (button == 0) return mbLeftButton;
  if (button == 2) return mbRightButton;
  return 0;
}

std::uint8_t ShiftStateOf(int code) {
  std::uint8_t state = 0;
  if (code & kShift) state |= kbLeftShift;
  if (code & kCtrl) state |= kbCtrlShift;
  if (code & kAlt) state |= kbAltShift;
  return state;
}

}  // namespace

std::optional<InputEvent> MouseDecoder::Report(int code, int x, int y, bool released) {
  if (code < 0 || (code & kMoreButtons)) return std::nullopt;
  int button = code & kButtonMask;
  std::uint8_t bit = ButtonBit(button);
  InputEvent e;
  if (code & kWheel) {
    // Buttons 4 and 5 are the wheel's notches up and down (6 and 7, sideways, are not used).
    if (released || (code & kMotion) || button > 1) return std::nullopt;
    e.Kind = InputKind::MouseWheel;
    e.Wheel = button == 0 ? -1 : 1;
  } else if (code & kMotion) {
    e.Kind = InputKind::MouseMove;
    // Code 35 (32 + 3) is a move with nothing pressed and clears held_, even if a release was
    // lost; code 32 is a left drag.
    held_ = button == kNoButton ? 0 : static_cast<std::uint8_t>(held_ | bit);
  } else if (released || button == kNoButton) {
    e.Kind = InputKind::MouseUp;
    std::uint8_t before = held_;
    // An SGR release clears just its own button; an X10 one names none, so all are cleared.
    held_ = released ? static_cast<std::uint8_t>(held_ & ~bit) : 0;
    if (held_ == before) return std::nullopt;
  } else {
    e.Kind = InputKind::MouseDown;
    if (bit == 0) return std::nullopt;
    held_ |= bit;
  }
  e.X = std::max(x, 0);
  e.Y = std::max(y, 0);
  e.Buttons = held_;
  e.ShiftState = ShiftStateOf(code);
  return e;
}

}  // namespace platform
