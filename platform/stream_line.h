// The common part of the lines on a plain stream descriptor (a TCP
// connection, a program's pseudo-terminal): reads and bounded writes on
// Fd(), no queue of their own to wait for, no break to send.
#pragma once
#include "platform/line.h"

namespace platform {

class StreamLine : public Line {
 public:
  ssize_t Read(std::uint8_t* buffer, std::size_t size) override;
  ssize_t Write(const std::uint8_t* bytes, std::size_t count, int timeoutMs) override;
  // The far end keeps the queue (a terminal server, a program reading at
  // its own pace): nothing to wait for.
  bool Drain(int timeoutMs) override;
  // A stream carries no break.
  void SetBreak(bool on) override;
};

}  // namespace platform
