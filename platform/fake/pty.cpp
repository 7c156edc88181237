/*
 * Opens both ends of a pseudo-terminal and moves bytes through its master side under a time limit.
 * Both ends are non-blocking: the transfer loops try the call first and wait in poll only when it
 * makes no progress.
 */
#include "platform/fake/pty.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>

namespace platform {

Pty::Pty() {
  Master = UniqueFd(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  char name[128] = {};
  if (Master.Get() < 0 || grantpt(Master.Get()) != 0 || unlockpt(Master.Get()) != 0 ||
      ptsname_r(Master.Get(), name, sizeof name) != 0) {
    // Path stays empty and Slave is not opened, which is how a caller can tell that setup failed.
    return;
  }
  Path = name;
  Slave = UniqueFd(open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
}

bool Pty::Send(const std::string& bytes, int timeoutMs) const {
  return SendAll(Master.Get(), bytes, timeoutMs);
}

std::string Pty::Receive(std::size_t count, int timeoutMs) const {
  return ReceiveSome(Master.Get(), count, timeoutMs);
}

bool Pty::Ready(short events, std::chrono::steady_clock::time_point end) const {
  return WaitReady(Master.Get(), events, end);
}

bool WaitReady(int fd, short events, std::chrono::steady_clock::time_point end) {
  auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
  // The cast truncates, so less than a whole millisecond left counts as expired.
  if (left.count() <= 0) return false;
  pollfd p = {fd, events, 0};
  return poll(&p, 1, static_cast<int>(left.count())) > 0;
}

bool SendAll(int fd, const std::string& bytes, int timeoutMs) {
  std::size_t done = 0;
  // One deadline covers the whole transfer; partial writes do not extend it.
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (!WaitReady(fd, POLLOUT, end)) {
      return false;
    }
  }
  return true;
}

std::string ReceiveSome(int fd, std::size_t count, int timeoutMs) {
  std::string got;
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  char buffer[4096];
  while (got.size() < count) {
    // Never reads past count, so later bytes stay queued for the next call.
    ssize_t n = read(fd, buffer, std::min(sizeof buffer, count - got.size()));
    if (n > 0) {
      got.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || !WaitReady(fd, POLLIN, end)) {
      break;
    }
  }
  return got;
}

}  // namespace platform
