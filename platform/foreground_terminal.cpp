#include "platform/foreground_terminal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace platform {

namespace {

// Our group is in the background while the child holds the terminal; a
// tcsetpgrp from there raises SIGTTOU unless the caller blocks it.
void SetForeground(int terminal, pid_t group) {
  sigset_t ttou, previous;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  pthread_sigmask(SIG_BLOCK, &ttou, &previous);
  tcsetpgrp(terminal, group);
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

}  // namespace

ForegroundTerminal::ForegroundTerminal()
    : terminal_(open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC)) {
  posix_spawn_file_actions_init(&actions_);
  if (Held() && tcgetpgrp(terminal_.Get()) != getpgrp()) terminal_ = UniqueFd();
  if (Held() && posix_spawn_file_actions_addtcsetpgrp_np(&actions_, terminal_.Get()) != 0)
    terminal_ = UniqueFd();
}

ForegroundTerminal::~ForegroundTerminal() {
  TakeBack();
  posix_spawn_file_actions_destroy(&actions_);
}

void ForegroundTerminal::GiveTo(pid_t group) const {
  if (Held()) SetForeground(terminal_.Get(), group);
}

void ForegroundTerminal::TakeBack() const { GiveTo(getpgrp()); }

}  // namespace platform
