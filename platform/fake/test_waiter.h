// The main loop's waiter as a receiver thread sees it, for tests and
// benchmarks: Wake from any thread; the test waits for a condition that a
// wake-up may have made true.
#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>

#include "platform/waiter.h"

namespace platform {

class TestWaiter : public Waiter {
 public:
  void Wait(int timeoutMs) override;
  void Wake() override;
  // Tests the condition after every wake-up until it holds or timeoutMs
  // pass. The condition runs unlocked: it may call code that wakes us.
  bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000);
  int Wakes();

 private:
  std::mutex mutex_;
  std::condition_variable woken_;
  bool pending_ = false;
  int wakes_ = 0;
};

}  // namespace platform
