// The terminal's input: raw bytes read without blocking and decoded into key
// and mouse events, plus the resizes and requests to end that the signal
// handlers recorded.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/key_decoder.h"

namespace platform {

class TerminalInput : public Input {
 public:
  // A lone ESC counts as the Esc key when nothing followed it this long.
  static constexpr int kEscTimeoutMs = 30;

  // Reads fd, which must be non-blocking. clock times the wait for the rest
  // of an escape sequence. onResize runs before a Resize event is reported.
  TerminalInput(int fd, const Clock& clock, std::function<void()> onResize = {});

  // What a stop from the terminal (SIGTSTP) and a continue after any stop
  // (SIGCONT) do before a Resize event reports them, so that the whole
  // screen is drawn again: onStop gives the terminal back, stops the
  // process and takes the terminal again once it continues; onContinue
  // takes the terminal again after a stop from elsewhere.
  void SetJobControl(std::function<void()> onStop, std::function<void()> onContinue);

  // Reports Quit once per request and once when the terminal closes.
  bool Poll(InputEvent& out) override;
  bool TakeJobControl() override;

  // The fd to wait on for input; -1 once the terminal has closed.
  int WaitFd() const { return closed_ ? -1 : fd_; }
  // How long a wait may last before Poll has something to report without new
  // input: 0 when events are ready, the time left until a pending ESC becomes
  // the Esc key, -1 when there is neither.
  int MillisUntilDue() const;
  // What the main loop's last wait saw of the terminal: false when it ended
  // (timeout, wake-up or signal) without the terminal being readable; Poll
  // then tries no read until the next wait says otherwise. True until a
  // wait has been made.
  void SetReadable(bool readable) { readable_ = readable; }

 private:
  void ReadAvailable();

  int fd_;
  const Clock& clock_;
  std::function<void()> onResize_;
  std::function<void()> onStop_;
  std::function<void()> onContinue_;
  KeyDecoder decoder_;
  std::int64_t lastByteMillis_ = 0;
  bool closed_ = false;  // read reported the end of the terminal
  bool closeReported_ = false;
  bool readable_ = true;
};

}  // namespace platform
