#include "platform/printer.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "platform/spawn_attributes.h"

namespace platform {

namespace {

constexpr char kShell[] = "/bin/sh";
constexpr mode_t kReadWriteAll = 0666;  // less the umask

// Blocks SIGPIPE in this thread while it lives, and takes a SIGPIPE raised
// meanwhile so that it is never delivered; a write then fails with EPIPE.
class PipeSignalHeld {
 public:
  PipeSignalHeld() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    wasPending_ = Pending();
  }
  ~PipeSignalHeld() {
    if (!wasPending_ && Pending()) {
      timespec noWait{};
      sigtimedwait(&pipe_, nullptr, &noWait);
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  PipeSignalHeld(const PipeSignalHeld&) = delete;
  PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

 private:
  static bool Pending() {
    sigset_t pending;
    sigpending(&pending);
    return sigismember(&pending, SIGPIPE) == 1;
  }

  sigset_t pipe_{};
  sigset_t previous_{};
  bool wasPending_ = false;
};

// The command's standard streams: input from readFd, output and errors to
// /dev/null (a printer spooler's messages must not land on the screen).
class CommandStreams {
 public:
  explicit CommandStreams(int readFd) {
    posix_spawn_file_actions_init(&actions_);
    posix_spawn_file_actions_adddup2(&actions_, readFd, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions_, STDOUT_FILENO, STDERR_FILENO);
  }
  ~CommandStreams() { posix_spawn_file_actions_destroy(&actions_); }
  CommandStreams(const CommandStreams&) = delete;
  CommandStreams& operator=(const CommandStreams&) = delete;
  const posix_spawn_file_actions_t* Get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

bool CommandSucceeded(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::string PrinterTarget() {
  const char* value = std::getenv(kPrinterVariable);
  return value != nullptr && *value != '\0' ? value : kDefaultPrinter;
}

Printer::~Printer() { Close(); }

bool Printer::Open(const std::string& target) {
  Close();
  if (!target.empty() && target.front() == '|') return OpenCommand(target.substr(1));
  return OpenPath(target);
}

bool Printer::OpenPath(const std::string& path) {
  fd_ = UniqueFd(
      open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOCTTY | O_CLOEXEC, kReadWriteAll));
  return IsOpen();
}

bool Printer::OpenCommand(const std::string& command) {
  if (command.find_first_not_of(' ') == std::string::npos) return false;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return false;
  UniqueFd readEnd(ends[0]), writeEnd(ends[1]);
  std::string arg0 = kShell, dashC = "-c", line = command;
  char* argv[] = {arg0.data(), dashC.data(), line.data(), nullptr};
  // A process group of its own, so that a hang-up of the console's terminal
  // does not end a print job under way.
  SpawnAttributes attributes(SpawnAttributes::Group::Own);
  CommandStreams streams(readEnd.Get());
  pid_t pid = 0;
  if (posix_spawn(&pid, kShell, streams.Get(), attributes.Get(), argv, environ) != 0) return false;
  fd_ = std::move(writeEnd);
  pid_ = pid;
  return true;
}

bool Printer::Write(std::string_view bytes) {
  if (!IsOpen()) return false;
  PipeSignalHeld held;
  while (!bytes.empty()) {
    ssize_t n = write(fd_.Get(), bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool Printer::Close() {
  if (!IsOpen()) return true;
  bool ok = close(fd_.Release()) == 0;
  if (pid_ >= 0) ok = CommandSucceeded(pid_) && ok;
  pid_ = -1;
  return ok;
}

}  // namespace platform
