/*
 * Turns signals into flags that ordinary code collects later, since little may be done inside a
 * handler. A request handler stores its flag and wakes the main loop through a descriptor; the
 * Take functions read and clear a flag in one exchange, so a signal landing in between is not
 * lost. Crash handlers act on the terminal at once instead. All of this shares globals, which the
 * constructor fills before it installs the first handler.
 */
#include "platform/signals.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace platform {

namespace {

// Mouse reporting off, attributes reset, cursor visible, normal screen.
constexpr char kTerminalReset[] = "\033[?1006l\033[?1002l\033[?1000l\033[0m\033[?25h\033[?1049l";

// A flag that took a lock could deadlock when the handler interrupts the code holding it.
static_assert(std::atomic<int>::is_always_lock_free, "signal handlers need lock-free flags");

std::atomic<int> g_quit{0};
// Set along with g_quit, but cleared only by the constructor, so it outlives TakeQuitRequest.
std::atomic<int> g_quitPending{0};
std::atomic<int> g_resize{0};
std::atomic<int> g_stop{0};
std::atomic<int> g_continue{0};
std::atomic<int> g_wakeFd{-1};
// Set before the handlers are installed and read only by them.
int g_terminalFd = -1;
bool g_haveModes = false;
termios g_savedModes{};
bool g_installed = false;

void WakeMainLoop() {
  int fd = g_wakeFd.load();
  if (fd < 0) return;
  // An eventfd takes an eight-byte integer and adds it to its counter. A failed write loses no
  // request, as the flag is already set.
  std::uint64_t one = 1;
  ssize_t ignored = write(fd, &one, sizeof one);
  static_cast<void>(ignored);
}

// The flag is stored before the wake-up, so that the woken loop finds it. errno is put back
// because the handler may have interrupted code that was about to read it.
void Note(std::atomic<int>& flag) {
  int saved = errno;
  flag.store(1);
  WakeMainLoop();
  errno = saved;
}

extern "C" void OnQuit(int) {
  g_quitPending.store(1);
  Note(g_quit);
}

extern "C" void OnResize(int) { Note(g_resize); }
extern "C" void OnStop(int) { Note(g_stop); }
extern "C" void OnContinue(int) { Note(g_continue); }

// Async-signal-safe calls only. SA_RESETHAND has made the default disposition
// current, so the signal raised again ends the process once this returns.
extern "C" void OnCrash(int signal) {
  if (g_terminalFd >= 0) {
    ssize_t ignored = write(g_terminalFd, kTerminalReset, sizeof kTerminalReset - 1);
    static_cast<void>(ignored);
    if (g_haveModes) tcsetattr(g_terminalFd, TCSANOW, &g_savedModes);
  }
  raise(signal);
}

// What each signal does; the dispositions in place before are kept here.
struct Handled {
  int Signal;
  void (*Handler)(int);
  unsigned Flags;  // SA_RESETHAND does not fit an int constant
};

// SA_RESTART resumes an interrupted read or write, but nanosleep still returns EINTR, which
// SystemClock::Sleep relies on. With SIGPIPE ignored, a write to a broken pipe fails with EPIPE.
const Handled kHandled[] = {
    {SIGINT, OnQuit, SA_RESTART},     {SIGTERM, OnQuit, SA_RESTART},
    {SIGHUP, OnQuit, SA_RESTART},     {SIGWINCH, OnResize, SA_RESTART},
    {SIGTSTP, OnStop, SA_RESTART},    {SIGCONT, OnContinue, SA_RESTART},
    {SIGSEGV, OnCrash, SA_RESETHAND}, {SIGBUS, OnCrash, SA_RESETHAND},
    {SIGFPE, OnCrash, SA_RESETHAND},  {SIGILL, OnCrash, SA_RESETHAND},
    {SIGABRT, OnCrash, SA_RESETHAND}, {SIGPIPE, SIG_IGN, 0},
};

// Entry i holds the old disposition of kHandled[i].
struct sigaction g_previous[std::size(kHandled)];

}  // namespace

SignalHandlers::SignalHandlers(int terminalFd, int wakeFd) {
  if (g_installed) throw std::logic_error("signal handlers installed twice");
  g_installed = true;
  g_terminalFd = terminalFd;
  g_haveModes = terminalFd >= 0 && tcgetattr(terminalFd, &g_savedModes) == 0;
  g_wakeFd.store(wakeFd);
  for (std::atomic<int>* flag : {&g_quit, &g_quitPending, &g_resize, &g_stop, &g_continue})
    flag->store(0);
  for (std::size_t i = 0; i < std::size(kHandled); ++i) {
    struct sigaction action {};
    action.sa_handler = kHandled[i].Handler;
    action.sa_flags = static_cast<int>(kHandled[i].Flags);
    sigemptyset(&action.sa_mask);
    sigaction(kHandled[i].Signal, &action, &g_previous[i]);
  }
}

// The old dispositions return first, so that no handler of ours runs while the globals it reads
// are cleared.
SignalHandlers::~SignalHandlers() {
  for (std::size_t i = 0; i < std::size(kHandled); ++i) {
    sigaction(kHandled[i].Signal, &g_previous[i], nullptr);
  }
  g_wakeFd.store(-1);
  g_terminalFd = -1;
  g_installed = false;
}

bool TakeQuitRequest() { return g_quit.exchange(0) != 0; }

bool QuitRequested() { return g_quit.load() != 0; }
bool QuitPending() { return g_quitPending.load() != 0; }

bool TakeResizeRequest() { return g_resize.exchange(0) != 0; }

bool TakeStopRequest() { return g_stop.exchange(0) != 0; }

bool TakeContinueRequest() { return g_continue.exchange(0) != 0; }

// SIGSTOP cannot be caught, whereas SIGTSTP would only run OnStop again.
void StopProcess() { kill(getpid(), SIGSTOP); }

}  // namespace platform
