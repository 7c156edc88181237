/*
 * Wake sets a flag and raises a count under one mutex; Wait consumes the flag while WaitFor
 * watches the count, so a wake-up that comes early still ends either wait.
 */
#include "platform/fake/test_waiter.h"

#include <chrono>

namespace platform {

void TestWaiter::Wait(int timeoutMs) {
  std::unique_lock<std::mutex> lock(mutex_);
  woken_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return pending_; });
  pending_ = false;
}

void TestWaiter::Wake() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_ = true;
    ++wakes_;
  }
  woken_.notify_all();
}

bool TestWaiter::WaitFor(const std::function<bool()>& condition, int timeoutMs) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    // Read before the test: a wake-up landing while the condition runs changes the count and ends
    // the wait below at once.
    int seen = Wakes();
    if (condition()) return true;
    bool woken = false;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      woken = woken_.wait_until(lock, end, [&] { return wakes_ != seen; });
    }
    if (!woken) return condition();
  }
}

int TestWaiter::Wakes() {
  std::lock_guard<std::mutex> lock(mutex_);
  return wakes_;
}

}  // namespace platform
