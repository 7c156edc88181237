/*
 * Hands out queued events first in, first out; scripted stops are counted apart from the queue, so
 * taking one consumes no event.
 */
#include "platform/fake/fake_input.h"

namespace platform {

bool FakeInput::Poll(InputEvent& out) {
  // An empty queue leaves out untouched, so callers must check the result.
  if (events_.empty()) return false;
  out = events_.front();
  events_.pop_front();
  return true;
}

void FakeInput::PushKey(std::uint16_t keyCode, std::uint8_t shiftState) {
  InputEvent e;
  e.Kind = InputKind::Key;
  e.KeyCode = keyCode;
  e.ShiftState = shiftState;
  events_.push_back(e);
}

void FakeInput::PushMouse(InputKind kind, int x, int y, std::uint8_t buttons) {
  InputEvent e;
  e.Kind = kind;
  e.X = x;
  e.Y = y;
  e.Buttons = buttons;
  events_.push_back(e);
}

bool FakeInput::TakeJobControl() {
  if (StopsPending == 0) return false;
  --StopsPending;
  ++StopsTaken;
  return true;
}

}  // namespace platform
