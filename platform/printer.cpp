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
#include <optional>
#include <utility>
#include <vector>

#include "platform/spawn_attributes.h"
#include "platform/write_target.h"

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

bool ExitedWell(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

std::int64_t MonotonicMillis() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return std::int64_t{ts.tv_sec} * 1000 + ts.tv_nsec / 1000000;
}

constexpr int kCloseWaitStepMillis = 5;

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
  std::optional<std::string> target = WriteTarget(path);
  if (!target) return false;
  fd_ =
      UniqueFd(open(target->c_str(),
                    O_WRONLY | O_APPEND | O_CREAT | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC,
                    kReadWriteAll));
  return IsOpen();
}

bool Printer::OpenCommand(const std::string& command) {
  if (command.find_first_not_of(' ') == std::string::npos) return false;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return false;
  UniqueFd readEnd(ends[0]), writeEnd(ends[1]);
  // Only our end is non-blocking; the command reads as usual.
  int flags = fcntl(writeEnd.Get(), F_GETFL);
  if (flags < 0 || fcntl(writeEnd.Get(), F_SETFL, flags | O_NONBLOCK) != 0) return false;
  std::string arg0 = kShell, dashC = "-c", line = command;
  char* argv[] = {arg0.data(), dashC.data(), line.data(), nullptr};
  // A process group of its own, so that a hang-up of the console's terminal
  // does not end a print job under way.
  SpawnAttributes attributes;
  CommandStreams streams(readEnd.Get());
  pid_t pid = 0;
  if (posix_spawn(&pid, kShell, streams.Get(), attributes.Get(), argv, environ) != 0) return false;
  fd_ = std::move(writeEnd);
  pid_ = pid;
  return true;
}

bool Printer::Write(std::string_view bytes, std::int64_t now) {
  if (!IsOpen()) return false;
  if (queue_.empty()) lastProgress_ = now;
  if (!Send(now) || queue_.size() + bytes.size() > kQueueBytes) return false;
  queue_.append(bytes);
  return Send(now);
}

bool Printer::Pump(std::int64_t now) { return !IsOpen() || Send(now); }

bool Printer::Send(std::int64_t now) {
  PipeSignalHeld held;
  while (!queue_.empty()) {
    ssize_t n = write(fd_.Get(), queue_.data(), queue_.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    if (n <= 0) return false;
    queue_.erase(0, static_cast<std::size_t>(n));
    lastProgress_ = now;
  }
  return queue_.empty() || now - lastProgress_ < kStallMillis;
}

bool Printer::Close() {
  ReapLeftOver();
  if (!IsOpen()) return true;
  bool stalled = !Send(lastProgress_) || !queue_.empty();
  queue_.clear();
  bool ok = close(fd_.Release()) == 0;
  if (pid_ >= 0) ok = WaitForCommand(stalled) && ok;
  pid_ = -1;
  return ok;
}

// Waits a bounded time for the command; a stalled one is asked to end first.
// One that has not ended by then is reaped by a later Open or Close.
bool Printer::WaitForCommand(bool stalled) {
  if (stalled) kill(-pid_, SIGTERM);
  std::int64_t deadline = MonotonicMillis() + kCloseWaitMillis;
  for (;;) {
    int status = 0;
    pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) return ExitedWell(status);
    if (done < 0 && errno != EINTR) return false;
    if (MonotonicMillis() >= deadline) break;
    timespec step{0, kCloseWaitStepMillis * 1000000L};
    nanosleep(&step, nullptr);
  }
  leftOver_.push_back(pid_);
  return false;
}

void Printer::ReapLeftOver() {
  std::erase_if(leftOver_, [](int pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) != 0;
  });
}

}  // namespace platform
