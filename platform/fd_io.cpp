/*
 * One Deadline, fixed when the write starts, covers all its waits, so interruptions and partial
 * writes do not lengthen the total time.
 */
#include "platform/fd_io.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/signals.h"

namespace platform {

Deadline::Deadline(int timeoutMs)
    : end_(std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0))) {}

int Deadline::LeftMs() const {
  if (QuitPending()) return 0;
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      end_ - std::chrono::steady_clock::now());
  // Never negative, which poll would take as no time limit.
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

bool WaitWritable(int fd, const Deadline& deadline) {
  for (;;) {
    pollfd p = {fd, POLLOUT, 0};
    int n = poll(&p, 1, deadline.LeftMs());
    if (n > 0) return true;
    if (n == 0 || errno != EINTR) return false;
  }
}

ssize_t WriteWithin(int fd, const std::uint8_t* bytes, std::size_t count, int timeoutMs) {
  Deadline deadline(timeoutMs);
  std::size_t done = 0;
  while (done < count) {
    // Tried before any wait, so even a timeout of 0 sends what fits. If 6 of 10 bytes go out and
    // no room comes in time, the result is 6.
    ssize_t n = write(fd, bytes + done, count - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) return -1;
    if (!WaitWritable(fd, deadline)) break;  // full: wait for room
  }
  return static_cast<ssize_t>(done);
}

}  // namespace platform
