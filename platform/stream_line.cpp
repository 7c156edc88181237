/*
 * Reads and writes go straight to whatever descriptor the derived class's Fd() returns at that
 * moment; no state is kept between calls.
 */
#include "platform/stream_line.h"

#include <unistd.h>

#include "platform/fd_io.h"

namespace platform {

ssize_t StreamLine::Read(std::uint8_t* buffer, std::size_t size) {
  return read(Fd(), buffer, size);
}

ssize_t StreamLine::Write(const std::uint8_t* bytes, std::size_t count, int timeoutMs) {
  return WriteWithin(Fd(), bytes, count, timeoutMs);
}

bool StreamLine::Drain(int /*timeoutMs*/) { return true; }

void StreamLine::SetBreak(bool /*on*/) {}

}  // namespace platform
