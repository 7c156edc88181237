// A pseudo-terminal standing in for the serial line: the test is the far end
// on the master side; the driver opens the slave by its path. The test keeps
// a slave descriptor of its own, so the line and its settings live on while
// the driver closes and reopens it.
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "platform/unique_fd.h"
#include "platform/waiter.h"

namespace serial {

struct Pty {
  Pty() {
    Master = platform::UniqueFd(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    char name[128] = {};
    if (Master.Get() < 0 || grantpt(Master.Get()) != 0 || unlockpt(Master.Get()) != 0 ||
        ptsname_r(Master.Get(), name, sizeof name) != 0) {
      return;
    }
    Path = name;
    Slave = platform::UniqueFd(open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  }

  // Writes every byte to the line, waiting while the line is full.
  bool Send(const std::string& bytes, int timeoutMs = 5000) const {
    std::size_t done = 0;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (done < bytes.size()) {
      ssize_t n = write(Master.Get(), bytes.data() + done, bytes.size() - done);
      if (n > 0) {
        done += static_cast<std::size_t>(n);
      } else if (!Ready(POLLOUT, end)) {
        return false;
      }
    }
    return true;
  }

  // Reads what the driver sent until count bytes have come or the time is up.
  std::string Receive(std::size_t count, int timeoutMs = 5000) const {
    std::string got;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    char buffer[4096];
    while (got.size() < count) {
      ssize_t n = read(Master.Get(), buffer, std::min(sizeof buffer, count - got.size()));
      if (n > 0) {
        got.append(buffer, static_cast<std::size_t>(n));
      } else if (!Ready(POLLIN, end)) {
        break;
      }
    }
    return got;
  }

  bool Ready(short events, std::chrono::steady_clock::time_point end) const {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p = {Master.Get(), events, 0};
    return poll(&p, 1, static_cast<int>(left.count())) > 0;
  }

  std::string Path;
  platform::UniqueFd Master, Slave;
};

// The main loop's waiter as the receiver thread sees it: Wake from any
// thread; the test waits for a condition that a wake-up may have made true.
class TestWaiter : public platform::Waiter {
 public:
  void Wait(int timeoutMs) override {
    std::unique_lock<std::mutex> lock(mutex_);
    woken_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return pending_; });
    pending_ = false;
  }
  void Wake() override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      pending_ = true;
      ++wakes_;
    }
    woken_.notify_all();
  }
  // Tests the condition after every wake-up until it holds or timeoutMs
  // pass. The condition runs unlocked: it may call code that wakes us.
  bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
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
  int Wakes() {
    std::lock_guard<std::mutex> lock(mutex_);
    return wakes_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable woken_;
  bool pending_ = false;
  int wakes_ = 0;
};

}  // namespace serial
