/*
 * Opens the terminal twice and builds the console's parts on the two descriptors, in the order the
 * class declares them. The callbacks given to the input use screen_, which is constructed last, so
 * none may run before the constructor is done.
 */
#include "platform/terminal_console.h"

#include <fcntl.h>

#include <stdexcept>

namespace platform {

namespace {

UniqueFd OpenTerminal(int flags) {
  int fd = open("/dev/tty", flags | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("no terminal to run on (/dev/tty cannot be opened)");
  return UniqueFd(fd);
}

}  // namespace

// The signal handlers save the terminal's modes before the screen changes them.
TerminalConsole::TerminalConsole()
    : output_(OpenTerminal(O_RDWR)),
      inputFd_(OpenTerminal(O_RDONLY | O_NONBLOCK)),
      input_(inputFd_.Get(), clock_, [this] { screen_.UpdateSize(); }),
      waiter_(input_),
      signals_(output_.Get(), waiter_.WakeFd()),
      screen_(output_.Get()) {
  // TakeJobControl calls these from the polling code, not from inside a signal handler.
  input_.SetJobControl(
      [this] {
        screen_.Suspend();
        StopProcess();
        screen_.Resume();
      },
      [this] {
        screen_.Suspend();
        screen_.Resume();
      });
}

}  // namespace platform
