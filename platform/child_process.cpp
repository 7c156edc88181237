#include "platform/child_process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/foreground_terminal.h"
#include "platform/signals.h"
#include "platform/spawn_attributes.h"
#include "platform/unique_fd.h"

namespace platform {

namespace {

constexpr int kSignalExitBase = 128;  // the shells' convention for a death by signal
constexpr int kEndGraceMillis = 500;  // from SIGHUP to SIGKILL
constexpr int kEndPollMillis = 10;

int StatusOf(int waitStatus) {
  if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
  if (WIFSIGNALED(waitStatus)) return kSignalExitBase + WTERMSIG(waitStatus);
  return -1;
}

StartError ErrorOf(int spawnError) {
  switch (spawnError) {
    case 0:
      return StartError::None;
    case ENOENT:
    case ENOTDIR:
      return StartError::NotFound;
    case ENOMEM:
    case EAGAIN:
      return StartError::NoMemory;
    default:
      return StartError::Other;
  }
}

enum class ChildState { Running, Stopped, Ended };

// waitpid without a hang. Ended once pid has ended (status then holds its
// status) or can no longer be waited for (status -1); Stopped while a stop
// signal holds it.
ChildState Look(pid_t pid, int& status) {
  int waitStatus = 0;
  pid_t got = waitpid(pid, &waitStatus, WNOHANG | WUNTRACED);
  if (got == pid && WIFSTOPPED(waitStatus)) return ChildState::Stopped;
  if (got == pid) {
    status = StatusOf(waitStatus);
    return ChildState::Ended;
  }
  if (got < 0 && errno != EINTR) {
    status = -1;
    return ChildState::Ended;
  }
  return ChildState::Running;
}

int WaitBlocking(pid_t pid) {
  int waitStatus = 0;
  while (waitpid(pid, &waitStatus, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return StatusOf(waitStatus);
}

// A stop typed at the terminal (Ctrl+Z) reaches the child's group only; we
// stop with it, as one job, and once continued the child's group has the
// terminal again and continues too.
void StopWithChild(pid_t pid, const ForegroundTerminal& terminal) {
  terminal.TakeBack();
  StopProcess();
  terminal.GiveTo(pid);
  kill(-pid, SIGCONT);
}

// Waits for pid, calling whileRunning (when set) about every periodMs; the
// child's pidfd (where the kernel has them) ends a wait at once when it
// exits. A request to end the console ends the child as whileRunning does.
// Without the terminal handed over, a stopped child is simply waited for.
int WaitWhileRunning(pid_t pid, const ForegroundTerminal& terminal,
                     const std::function<bool()>& whileRunning, int periodMs) {
  UniqueFd exited(static_cast<int>(syscall(SYS_pidfd_open, pid, 0)));
  for (;;) {
    int status = -1;
    ChildState state = Look(pid, status);
    if (state == ChildState::Ended) return status;
    if (state == ChildState::Stopped && terminal.Held()) StopWithChild(pid, terminal);
    if (QuitPending() || (whileRunning && !whileRunning())) return EndChild(pid);
    pollfd ready{exited.Get(), POLLIN, 0};
    poll(&ready, exited.Get() >= 0 ? 1 : 0, periodMs);
  }
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

// Hang-up first, to the child's whole group, as a shell that ignores SIGTERM
// ends on it; what of the group still runs after the grace time is killed.
// The group's number stays reserved while any member lives, so it names no
// other processes once the child is reaped.
int EndChild(pid_t pid) {
  kill(-pid, SIGHUP);
  int status = -1;
  bool childEnded = false;
  for (int waited = 0; waited < kEndGraceMillis; waited += kEndPollMillis) {
    if (!childEnded) childEnded = Look(pid, status) == ChildState::Ended;
    if (childEnded && kill(-pid, 0) != 0) return status;
    poll(nullptr, 0, kEndPollMillis);
  }
  kill(-pid, SIGKILL);
  return childEnded ? status : WaitBlocking(pid);
}

ChildResult RunChild(const std::string& program, const std::vector<std::string>& args,
                     const std::function<bool()>& whileRunning, int periodMs) {
  std::vector<std::string> strings;
  strings.reserve(args.size() + 1);
  strings.push_back(program);
  strings.insert(strings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& s : strings) argv.push_back(s.data());
  argv.push_back(nullptr);

  ForegroundTerminal terminal;
  SpawnAttributes attributes;
  pid_t pid = 0;
  int error = posix_spawnp(&pid, program.c_str(), terminal.SpawnActions(), attributes.Get(),
                           argv.data(), environ);
  if (error != 0) return {ErrorOf(error), -1};
  int status = WaitWhileRunning(pid, terminal, whileRunning, periodMs);
  return {StartError::None, status};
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
