#include "serial/flow_control.h"

#include <string.h>

#include <algorithm>
#include <chrono>

#include "platform/signals.h"

namespace serial {

namespace {

// How often a wait for XON looks for a request to end.
constexpr std::chrono::milliseconds kQuitCheck{100};

}  // namespace

void FlowControl::Reset(bool xonXoff) {
  xonXoff_ = xonXoff;
  txEnabled_ = true;
}

void FlowControl::Observe(const std::uint8_t* bytes, std::size_t count) {
  // Only the last flow control byte of the block decides.
  const void* xon = memrchr(bytes, kXon, count);
  const void* xoff = xonXoff_ ? memrchr(bytes, kXoff, count) : nullptr;
  if (xoff != nullptr && (xon == nullptr || xoff > xon)) {
    txEnabled_ = false;
  } else if (xon != nullptr && !txEnabled_.load(std::memory_order_relaxed)) {
    Enable();
  }
}

void FlowControl::Enable() {
  {
    // Under the lock, so that a waiter between its test and its sleep is not missed.
    std::lock_guard<std::mutex> lock(mutex_);
    txEnabled_ = true;
  }
  enabled_.notify_all();
}

bool FlowControl::WaitUntilEnabled(int timeoutMs) {
  if (txEnabled_) return true;
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  std::unique_lock<std::mutex> lock(mutex_);
  // In slices, as a request to end (seen between them) gives the wait up.
  while (!txEnabled_) {
    auto now = std::chrono::steady_clock::now();
    if (now >= end || platform::QuitPending()) return false;
    enabled_.wait_until(lock, std::min(end, now + kQuitCheck));
  }
  return true;
}

}  // namespace serial
