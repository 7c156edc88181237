/*
 * Turns recorded signal requests and terminal bytes into at most one event per Poll call, requests
 * first. Bytes pass from read into the decoder, whose finished events Poll hands out one by one.
 * Poll and MillisUntilDue both time a pending ESC from lastByteMillis_, so a wait ends when the
 * flush is due.
 */
#include "platform/terminal_input.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <utility>

#include "platform/signals.h"

namespace platform {

namespace {

bool Report(InputKind kind, InputEvent& out) {
  out = InputEvent{};
  out.Kind = kind;
  return true;
}

}  // namespace

TerminalInput::TerminalInput(int fd, const Clock& clock, std::function<void()> onResize)
    : fd_(fd), clock_(clock), onResize_(std::move(onResize)) {}

void TerminalInput::SetJobControl(std::function<void()> onStop, std::function<void()> onContinue) {
  onStop_ = std::move(onStop);
  onContinue_ = std::move(onContinue);
}

bool TerminalInput::TakeJobControl() {
  if (TakeStopRequest()) {
    if (onStop_) onStop_();
    TakeContinueRequest();  // the continue that ended this stop
    return true;
  }
  if (TakeContinueRequest()) {
    if (onContinue_) onContinue_();
    return true;
  }
  return false;
}

bool TerminalInput::Poll(InputEvent& out) {
  if (TakeQuitRequest()) return Report(InputKind::Quit, out);
  if (TakeJobControl()) return Report(InputKind::Resize, out);
  if (TakeResizeRequest()) {
    if (onResize_) onResize_();
    return Report(InputKind::Resize, out);
  }
  if (readable_) ReadAvailable();
  // With the last byte at 1000 ms, a pending ESC is flushed from 1030 ms on. Reading comes first,
  // so that the rest of a sequence that has already arrived still joins it.
  if (decoder_.Pending() && clock_.Millis() - lastByteMillis_ >= kEscTimeoutMs) decoder_.Flush();
  if (decoder_.Next(out)) return true;
  // Reached only when the decoder has no event to give, so keys read before the close come out
  // ahead of Quit.
  if (closed_ && !closeReported_) {
    closeReported_ = true;
    return Report(InputKind::Quit, out);
  }
  return false;
}

int TerminalInput::MillisUntilDue() const {
  if (decoder_.Ready() || (closed_ && !closeReported_)) return 0;
  if (!decoder_.Pending()) return -1;
  // An overdue ESC gives 0, since -1 means that nothing is due.
  std::int64_t left = kEscTimeoutMs - (clock_.Millis() - lastByteMillis_);
  return static_cast<int>(std::max<std::int64_t>(left, 0));
}

void TerminalInput::ReadAvailable() {
  char buffer[256];
  while (!closed_) {
    ssize_t n = read(fd_, buffer, sizeof buffer);
    if (n > 0) {
      decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
      lastByteMillis_ = clock_.Millis();
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      return;
    } else {
      closed_ = true;  // end of file, or the terminal hung up (EIO)
    }
  }
}

}  // namespace platform
