// A pseudo-terminal standing in for the serial line in tests and benchmarks:
// the test is the far end on the master side; the driver opens the slave by
// its path. The test keeps a slave descriptor of its own, so the line and its
// settings live on while the driver closes and reopens it.
#pragma once
#include <poll.h>

#include <chrono>
#include <cstddef>
#include <string>

#include "platform/unique_fd.h"

namespace platform {

// Waits until fd has events, false when end passes first.
bool WaitReady(int fd, short events, std::chrono::steady_clock::time_point end);
// Writes every byte to the non-blocking fd, waiting while it is full.
bool SendAll(int fd, const std::string& bytes, int timeoutMs = 5000);
// Reads from the non-blocking fd until count bytes have come, it has ended
// or the time is up.
std::string ReceiveSome(int fd, std::size_t count, int timeoutMs = 5000);

struct Pty {
  Pty();

  // Writes every byte to the line, waiting while the line is full.
  bool Send(const std::string& bytes, int timeoutMs = 5000) const;
  // Reads what the driver sent until count bytes have come or the time is up.
  std::string Receive(std::size_t count, int timeoutMs = 5000) const;
  // Waits until the master side has events, false when end passes first.
  bool Ready(short events, std::chrono::steady_clock::time_point end) const;

  std::string Path;
  UniqueFd Master, Slave;
};

}  // namespace platform
