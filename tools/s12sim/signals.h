// The signals the simulator answers: SIGTERM, SIGINT and SIGHUP stop it,
// SIGUSR1 stands for a break on the line (a pseudo-terminal cannot carry one).
#pragma once
#include <signal.h>

namespace s12sim {

// Installs the handlers and blocks their signals outside the wait: the loop
// waits with ppoll and the mask returned here, so a signal that comes while
// the loop is busy ends the next wait at once instead of being missed.
sigset_t InstallSignals();
bool StopRequested();
// True once for every SIGUSR1 received since the last call.
bool TakeBreakRequest();

}  // namespace s12sim
