// The console on the terminal the program runs in: its screen, input, wait,
// clock and signal handling, wired together. The executable's main makes one.
#pragma once
#include <string>

#include "platform/signals.h"
#include "platform/system_clock.h"
#include "platform/terminal_input.h"
#include "platform/terminal_screen.h"
#include "platform/terminal_waiter.h"
#include "platform/unique_fd.h"

namespace platform {

class TerminalConsole {
 public:
  // Opens the controlling terminal and takes it over. Throws
  // std::runtime_error when there is none or curses cannot use it.
  TerminalConsole();
  // The terminal is as it was before, also after a child program ran.
  ~TerminalConsole() = default;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  Screen& GetScreen() { return screen_; }
  Input& GetInput() { return input_; }
  Waiter& GetWaiter() { return waiter_; }
  Clock& GetClock() { return clock_; }

 private:
  // Two opens of the terminal: the input's is non-blocking without making
  // the screen's writes so.
  UniqueFd output_;
  UniqueFd inputFd_;
  SystemClock clock_;
  TerminalInput input_;
  TerminalWaiter waiter_;
  SignalHandlers signals_;
  TerminalScreen screen_;
};

}  // namespace platform
