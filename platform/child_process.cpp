#include "platform/child_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/spawn_attributes.h"

namespace platform {

namespace {

constexpr int kSignalExitBase = 128;  // the shells' convention for a death by signal

// Ignores SIGINT and SIGQUIT while it lives, as the terminal sends them to
// the child and to us alike.
class InterruptsIgnored {
 public:
  InterruptsIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &interrupt_);
    sigaction(SIGQUIT, &ignore, &quit_);
  }
  ~InterruptsIgnored() {
    sigaction(SIGINT, &interrupt_, nullptr);
    sigaction(SIGQUIT, &quit_, nullptr);
  }
  InterruptsIgnored(const InterruptsIgnored&) = delete;
  InterruptsIgnored& operator=(const InterruptsIgnored&) = delete;

 private:
  struct sigaction interrupt_ {};
  struct sigaction quit_ {};
};

int StatusOf(int waitStatus) {
  if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
  if (WIFSIGNALED(waitStatus)) return kSignalExitBase + WTERMSIG(waitStatus);
  return -1;
}

}  // namespace

int RunProgram(const std::string& shell, const std::string& commandLine) {
  std::string arg0 = shell, dashC = "-c", command = commandLine;
  char* argv[] = {arg0.data(), dashC.data(), command.data(), nullptr};
  InterruptsIgnored interruptsIgnored;
  SpawnAttributes attributes(SpawnAttributes::Group::Ours);
  pid_t pid = 0;
  if (posix_spawn(&pid, shell.c_str(), nullptr, attributes.Get(), argv, environ) != 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return StatusOf(status);
}

}  // namespace platform
