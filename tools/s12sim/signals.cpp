/*
 * The stop and break handlers only set flags, which the main loop reads between waits.
 * InstallSignals must run before the first wait, since it returns the mask for it.
 */
#include "signals.h"

#include <csignal>
#include <initializer_list>

namespace s12sim {
namespace {

volatile std::sig_atomic_t g_stop = 0;
volatile std::sig_atomic_t g_break = 0;

void OnStop(int) { g_stop = 1; }
void OnBreak(int) { g_break = 1; }

}  // namespace

sigset_t InstallSignals() {
  sigset_t handled;
  sigemptyset(&handled);
  for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGUSR1}) sigaddset(&handled, signal);
  sigset_t waitMask;
  // Blocking comes first, so the handlers stay held back until the wait swaps in the earlier mask.
  sigprocmask(SIG_BLOCK, &handled, &waitMask);
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = OnStop;  // no SA_RESTART: the wait returns at once
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
  action.sa_handler = OnBreak;
  sigaction(SIGUSR1, &action, nullptr);
  // Writing to a closed pipe then fails with EPIPE instead of killing the process.
  action.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &action, nullptr);
  return waitMask;
}

bool StopRequested() { return g_stop != 0; }

bool TakeBreakRequest() {
  if (g_break == 0) return false;
  g_break = 0;
  return true;
}

}  // namespace s12sim
