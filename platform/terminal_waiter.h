// The main loop's wait on the terminal: poll() on the terminal's input and an
// eventfd that Wake writes to.
#pragma once
#include "platform/terminal_input.h"
#include "platform/unique_fd.h"
#include "platform/waiter.h"

namespace platform {

class TerminalWaiter : public Waiter {
 public:
  // Waits on input's fd; a wait is cut short when input has events due (a
  // lone ESC that is about to become the Esc key). Each wait tells input
  // whether the terminal became readable, so that a wait that ended for
  // another reason costs no read. Throws std::system_error when no eventfd
  // can be made.
  explicit TerminalWaiter(TerminalInput& input);

  void Wait(int timeoutMs) override;
  // Writes to the eventfd only: safe from any thread and signal handler.
  void Wake() override;
  // The eventfd, for the signal handlers to wake the loop through.
  int WakeFd() const { return wake_.Get(); }

 private:
  TerminalInput& input_;
  UniqueFd wake_;
};

}  // namespace platform
