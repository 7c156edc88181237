// Scripted input for tests: events queued by the test come out in order.
#pragma once
#include <deque>

#include "platform/input.h"

namespace platform {

class FakeInput : public Input {
 public:
  bool Poll(InputEvent& out) override;
  // Takes one of StopsPending, counting it in StopsTaken.
  bool TakeJobControl() override;

  void PushKey(std::uint16_t keyCode, std::uint8_t shiftState = 0);
  void PushMouse(InputKind kind, int x, int y, std::uint8_t buttons);
  void Push(const InputEvent& e) { events_.push_back(e); }
  bool Empty() const { return events_.empty(); }
  // Stops from the terminal that have arrived, and those carried out.
  int StopsPending = 0;
  int StopsTaken = 0;

 private:
  std::deque<InputEvent> events_;
};

}  // namespace platform
