#include "platform/child_process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/signals.h"
#include "platform/spawn_attributes.h"
#include "platform/unique_fd.h"

namespace platform {

namespace {

constexpr int kSignalExitBase = 128;  // the shells' convention for a death by signal
constexpr int kEndGraceMillis = 500;  // from SIGHUP to SIGKILL
constexpr int kEndPollMillis = 10;

// While it lives: ignores SIGINT and SIGQUIT, as the terminal sends them to
// the child and to us alike, and lets a stop from the terminal (SIGTSTP)
// stop us with the child, as one job.
class ChildSignals {
 public:
  ChildSignals() {
    Set(SIGINT, SIG_IGN, interrupt_);
    Set(SIGQUIT, SIG_IGN, quit_);
    Set(SIGTSTP, SIG_DFL, stop_);
  }
  ~ChildSignals() {
    sigaction(SIGINT, &interrupt_, nullptr);
    sigaction(SIGQUIT, &quit_, nullptr);
    sigaction(SIGTSTP, &stop_, nullptr);
  }
  ChildSignals(const ChildSignals&) = delete;
  ChildSignals& operator=(const ChildSignals&) = delete;

 private:
  static void Set(int signal, void (*handler)(int), struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, &previous);
  }
  struct sigaction interrupt_ {};
  struct sigaction quit_ {};
  struct sigaction stop_ {};
};

int StatusOf(int waitStatus) {
  if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
  if (WIFSIGNALED(waitStatus)) return kSignalExitBase + WTERMSIG(waitStatus);
  return -1;
}

StartError ErrorOf(int spawnError) {
  switch (spawnError) {
    case 0: return StartError::None;
    case ENOENT:
    case ENOTDIR: return StartError::NotFound;
    case ENOMEM:
    case EAGAIN: return StartError::NoMemory;
    default: return StartError::Other;
  }
}

// waitpid without a hang; true once pid has ended (status then holds its
// status) or can no longer be waited for (status -1).
bool Ended(pid_t pid, int& status) {
  int waitStatus = 0;
  pid_t got = waitpid(pid, &waitStatus, WNOHANG);
  if (got == pid) {
    status = StatusOf(waitStatus);
    return true;
  }
  if (got < 0 && errno != EINTR) {
    status = -1;
    return true;
  }
  return false;
}

int WaitBlocking(pid_t pid) {
  int waitStatus = 0;
  while (waitpid(pid, &waitStatus, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return StatusOf(waitStatus);
}

// Hang-up first, as a shell that ignores SIGTERM ends on it; what still runs
// after the grace time is killed.
int EndChild(pid_t pid) {
  kill(pid, SIGHUP);
  int status = -1;
  for (int waited = 0; waited < kEndGraceMillis; waited += kEndPollMillis) {
    if (Ended(pid, status)) return status;
    poll(nullptr, 0, kEndPollMillis);
  }
  kill(pid, SIGKILL);
  return WaitBlocking(pid);
}

// Waits for pid, calling whileRunning (when set) about every periodMs; the
// child's pidfd (where the kernel has them) ends a wait at once when it
// exits. A request to end the console ends the child as whileRunning does.
int WaitWhileRunning(pid_t pid, const std::function<bool()>& whileRunning, int periodMs) {
  UniqueFd exited(static_cast<int>(syscall(SYS_pidfd_open, pid, 0)));
  int status = -1;
  while (!Ended(pid, status)) {
    if (QuitPending() || (whileRunning && !whileRunning())) return EndChild(pid);
    pollfd ready{exited.Get(), POLLIN, 0};
    poll(&ready, exited.Get() >= 0 ? 1 : 0, periodMs);
  }
  return status;
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

ChildResult RunChild(const std::string& program, const std::vector<std::string>& args,
                     const std::function<bool()>& whileRunning, int periodMs) {
  std::vector<std::string> strings;
  strings.reserve(args.size() + 1);
  strings.push_back(program);
  strings.insert(strings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& s : strings) argv.push_back(s.data());
  argv.push_back(nullptr);

  ChildSignals childSignals;
  SpawnAttributes attributes(SpawnAttributes::Group::Ours);
  pid_t pid = 0;
  int error = posix_spawnp(&pid, program.c_str(), nullptr, attributes.Get(), argv.data(), environ);
  if (error != 0) return {ErrorOf(error), -1};
  int status = WaitWhileRunning(pid, whileRunning, periodMs);
  return {StartError::None, status};
}

int RunProgram(const std::string& shell, const std::string& commandLine) {
  return RunChild(shell, {"-c", commandLine}).Status;
}

std::string CommandInterpreter() {
  for (const char* name : {"COMSPEC", "SHELL"}) {
    std::string value = Variable(name);
    if (!value.empty()) return value;
  }
  return "/bin/sh";
}

void WriteToTerminal(std::string_view text) {
  while (!text.empty()) {
    ssize_t written = write(STDOUT_FILENO, text.data(), text.size());
    if (written > 0) {
      text.remove_prefix(static_cast<std::size_t>(written));
    } else if (written == 0 || errno != EINTR) {
      return;
    }
  }
}

}  // namespace platform
