#include "platform/exec_line.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/child_process.h"
#include "platform/spawn_attributes.h"

namespace platform {

namespace {

constexpr char kShell[] = "/bin/sh";
constexpr unsigned short kRows = 24;
constexpr unsigned short kColumns = 80;

bool Fail(std::string& error) {
  error = std::strerror(errno);
  return false;
}

// Raw both ways, so that every byte passes as on a serial line, at the
// size of an 80-column terminal.
bool PrepareTerminal(int slave) {
  termios modes{};
  if (tcgetattr(slave, &modes) != 0) return false;
  cfmakeraw(&modes);
  modes.c_cflag |= CLOCAL | CREAD;
  winsize size{kRows, kColumns, 0, 0};
  return tcsetattr(slave, TCSANOW, &modes) == 0 && ioctl(slave, TIOCSWINSZ, &size) == 0;
}

// Standard input, output and error on the terminal's slave side, opened in
// the child after it has begun its session, so that it becomes the
// session's controlling terminal.
class TerminalActions {
 public:
  explicit TerminalActions(const char* slavePath) {
    posix_spawn_file_actions_init(&actions_);
    posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, slavePath, O_RDWR, 0);
    posix_spawn_file_actions_adddup2(&actions_, STDIN_FILENO, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions_, STDIN_FILENO, STDERR_FILENO);
  }
  ~TerminalActions() { posix_spawn_file_actions_destroy(&actions_); }
  TerminalActions(const TerminalActions&) = delete;
  TerminalActions& operator=(const TerminalActions&) = delete;
  const posix_spawn_file_actions_t* Get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

}  // namespace

ExecLine::ExecLine(std::string command) : command_(std::move(command)) {}

ExecLine::~ExecLine() { Close(); }

bool ExecLine::Open(const SerialLine& /*line*/, std::string& error) {
  Close();
  UniqueFd master(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  char slavePath[128] = {};
  if (master.Get() < 0 || grantpt(master.Get()) != 0 || unlockpt(master.Get()) != 0 ||
      ptsname_r(master.Get(), slavePath, sizeof slavePath) != 0)
    return Fail(error);
  // Held open until the program has it, so that the terminal is never
  // without a slave meanwhile.
  UniqueFd slave(open(slavePath, O_RDWR | O_NOCTTY | O_CLOEXEC));
  if (slave.Get() < 0 || !PrepareTerminal(slave.Get())) return Fail(error);
  TerminalActions actions(slavePath);
  SpawnAttributes attributes(SpawnAttributes::Group::Session);
  std::string shell = kShell;
  std::string dashC = "-c";
  char* argv[] = {shell.data(), dashC.data(), command_.data(), nullptr};
  int spawned = posix_spawn(&pid_, kShell, actions.Get(), attributes.Get(), argv, environ);
  if (spawned != 0) {
    pid_ = -1;
    error = std::strerror(spawned);
    return false;
  }
  master_ = std::move(master);
  error.clear();
  return true;
}

void ExecLine::Close() {
  master_ = UniqueFd();  // the hang-up reaches the program's session
  if (pid_ > 0) EndChild(pid_);
  pid_ = -1;
}

}  // namespace platform
