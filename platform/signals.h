// The process's signals. Requests to end (SIGINT, SIGTERM, SIGHUP), terminal
// resizes (SIGWINCH), a stop from the terminal (SIGTSTP) and the continue
// after any stop (SIGCONT) are recorded for the input to report and wake the
// main loop; a crash puts the terminal back before the process dies as it
// would have; SIGPIPE is ignored, as the printer may be a pipe.
#pragma once

namespace platform {

class SignalHandlers {
 public:
  // terminalFd: the terminal, whose modes are saved now (before the screen
  // changes them) to be restored on a crash, when the reset sequences are
  // written to it too. wakeFd: an eventfd written to on every request, so
  // that a wait returns; -1 for none. Only one instance may exist at a time.
  SignalHandlers(int terminalFd, int wakeFd);
  // Puts back the dispositions found at construction.
  ~SignalHandlers();
  SignalHandlers(const SignalHandlers&) = delete;
  SignalHandlers& operator=(const SignalHandlers&) = delete;
};

// True once after SIGINT, SIGTERM or SIGHUP arrived.
bool TakeQuitRequest();
// True while such a request waits to be taken; it stays for TakeQuitRequest.
bool QuitRequested();
// True from the first SIGINT, SIGTERM or SIGHUP on (taking the request does
// not clear it): every wait that could hold up the end gives up at once.
bool QuitPending();
// True once after SIGTSTP arrived; the process is not stopped by it.
bool TakeStopRequest();
// True once after SIGCONT arrived.
bool TakeContinueRequest();
// Stops the process as SIGTSTP would have, until SIGCONT.
void StopProcess();
// True once after SIGWINCH arrived.
bool TakeResizeRequest();

}  // namespace platform
