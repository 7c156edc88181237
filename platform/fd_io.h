// Bounded waits and writes on a non-blocking descriptor, for the lines: a
// deadline that a request to end the console cuts short, and a write that
// waits for room until it.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace platform {

class Deadline {
 public:
  explicit Deadline(int timeoutMs);
  // 0 once a request to end is pending: no wait on a line holds up the end.
  int LeftMs() const;

 private:
  std::chrono::steady_clock::time_point end_;
};

// Waits until fd is ready for writing or reports a fault. False on timeout.
bool WaitWritable(int fd, const Deadline& deadline);

// Writes the bytes to the non-blocking fd, waiting for room at most
// timeoutMs in all. Returns how many it took, fewer than count on a
// timeout; -1 (errno set) when fd refused them.
ssize_t WriteWithin(int fd, const std::uint8_t* bytes, std::size_t count, int timeoutMs);

}  // namespace platform
