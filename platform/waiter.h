// The main loop's one blocking point: waits until terminal input is ready, a
// wake-up is signalled (from any thread) or a timeout passes.
#pragma once

namespace platform {

class Waiter {
 public:
  virtual ~Waiter() = default;
  // Blocks for at most timeoutMs milliseconds (negative: no limit). Returns at
  // once when input is ready or a wake-up is pending; consumes the wake-up.
  virtual void Wait(int timeoutMs) = 0;
  // Safe from any thread and from signal handlers.
  virtual void Wake() = 0;
};

}  // namespace platform
