/*
 * Runs a telnet session over the TCP connection. The session appends its protocol bytes to
 * unsent_, and Flush sends them in order; what the socket does not take stays there for the next
 * flush. One lock covers session and buffer, since Read can queue replies as well.
 */
#include "platform/telnet_line.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

bool TelnetLine::Greet(std::string& error) {
  std::lock_guard<std::mutex> hold(lock_);
  session_.Start(unsent_);
  session_.SetLine(Settings(), unsent_);
  // A partial flush counts as success: the rest goes out with later flushes.
  if (Flush(Deadline(kReplyWaitMs)) != Flushed::Failed) return true;
  error = std::strerror(errno);
  return false;
}

ssize_t TelnetLine::Read(std::uint8_t* buffer, std::size_t size) {
  raw_.resize(size);
  ssize_t n = read(Fd(), raw_.data(), size);
  if (n <= 0) return n;
  std::lock_guard<std::mutex> hold(lock_);
  data_.clear();
  std::size_t before = unsent_.size();
  session_.Receive(std::span<const std::uint8_t>(raw_.data(), static_cast<std::size_t>(n)), data_,
                   unsent_);
  // Flushes only when this read added replies; older waiting bytes are left to other calls.
  if (unsent_.size() != before && Flush(Deadline(kReplyWaitMs)) == Flushed::Failed) return -1;
  if (data_.empty()) {
    errno = EAGAIN;  // only telnet's own talk: no data, the line is still there
    return -1;
  }
  std::copy(data_.begin(), data_.end(), buffer);
  return static_cast<ssize_t>(data_.size());
}

ssize_t TelnetLine::Write(const std::uint8_t* bytes, std::size_t count, int timeoutMs) {
  std::lock_guard<std::mutex> hold(lock_);
  Deadline deadline(timeoutMs);
  // Bytes of an earlier call still wait: these are not taken.
  Flushed before = Flush(deadline);
  if (before != Flushed::Empty) return before == Flushed::Failed ? -1 : 0;
  session_.Send(std::span<const std::uint8_t>(bytes, count), unsent_);
  if (Flush(deadline) == Flushed::Failed) return -1;
  // The full count is returned even after a partial flush: the bytes are already in unsent_, so a
  // caller resending them would send them twice.
  return static_cast<ssize_t>(count);
}

bool TelnetLine::Drain(int timeoutMs) {
  std::lock_guard<std::mutex> hold(lock_);
  return Flush(Deadline(timeoutMs)) == Flushed::Empty;
}

void TelnetLine::SetBreak(bool on) {
  std::lock_guard<std::mutex> hold(lock_);
  session_.SetBreak(on, unsent_);
  static_cast<void>(Flush(Deadline(kReplyWaitMs)));
}

TelnetLine::Flushed TelnetLine::Flush(const Deadline& deadline) {
  if (unsent_.empty()) return Flushed::Empty;
  ssize_t n = WriteWithin(Fd(), unsent_.data(), unsent_.size(), deadline.LeftMs());
  if (n < 0) return Flushed::Failed;
  // With 10 bytes waiting and 4 taken, 6 remain and the result is Full.
  unsent_.erase(unsent_.begin(), unsent_.begin() + n);
  return unsent_.empty() ? Flushed::Empty : Flushed::Full;
}

}  // namespace platform
