/*
 * Blocks in poll until input, a wake-up or the timeout; the eventfd keeps a wake-up sent before
 * the wait begins, so it is not lost.
 */
#include "platform/terminal_waiter.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace platform {

namespace {

UniqueFd MakeEventFd() {
  int fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (fd < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
  return UniqueFd(fd);
}

}  // namespace

TerminalWaiter::TerminalWaiter(TerminalInput& input) : input_(input), wake_(MakeEventFd()) {}

void TerminalWaiter::Wait(int timeoutMs) {
  int due = input_.MillisUntilDue();
  // Negative means no limit: -1 with 30 due waits 30 ms, 10 with 30 due stays 10.
  if (due >= 0 && (timeoutMs < 0 || due < timeoutMs)) timeoutMs = due;
  pollfd fds[2] = {{input_.WaitFd(), POLLIN, 0}, {wake_.Get(), POLLIN, 0}};
  int ready = poll(fds, 2, timeoutMs);
  input_.SetReadable(ready > 0 && fds[0].revents != 0);
  if (ready <= 0) return;  // timeout, or a signal (which woke us too)
  if (fds[1].revents & POLLIN) {
    std::uint64_t count = 0;
    // One read clears the count of all wake-ups so far; left unread, it would end the next poll at
    // once.
    ssize_t ignored = read(wake_.Get(), &count, sizeof count);
    static_cast<void>(ignored);
  }
}

void TerminalWaiter::Wake() {
  std::uint64_t one = 1;
  ssize_t ignored = write(wake_.Get(), &one, sizeof one);
  static_cast<void>(ignored);
}

}  // namespace platform
