#include "platform/uucp_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/unique_fd.h"

namespace platform {

namespace {

constexpr std::size_t kLockTextMax = 64;  // more than any PID text

bool IsDirectory(const char* path) {
  struct stat st {};
  return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// The PID in a lock file: ten characters of text (any spacing), or the four
// bytes of a binary int that some old programs wrote. Nothing when the file
// cannot be read or holds no PID.
std::optional<pid_t> ReadHolder(const std::string& file) {
  UniqueFd fd(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  if (fd.Get() < 0) return std::nullopt;
  char text[kLockTextMax + 1] = {};
  ssize_t n = read(fd.Get(), text, kLockTextMax);
  if (n <= 0) return std::nullopt;
  if (n == sizeof(int)) {
    int binary = 0;
    std::memcpy(&binary, text, sizeof binary);
    if (binary > 0) return static_cast<pid_t>(binary);
  }
  char* end = nullptr;
  long pid = std::strtol(text, &end, 10);
  if (end == text || pid <= 0 || pid > 0x3FFFFFFF) return std::nullopt;
  return static_cast<pid_t>(pid);
}

bool Alive(pid_t pid) { return kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

std::string UucpLockDirectory() { return IsDirectory("/run/lock") ? "/run/lock" : "/var/lock"; }

std::string UucpLockName(const std::string& devicePath) {
  std::error_code ignored;
  std::filesystem::path real = std::filesystem::canonical(devicePath, ignored);
  if (real.empty()) real = devicePath;
  return "LCK.." + real.filename().string();
}

UucpLock::UucpLock(std::string directory) : directory_(std::move(directory)) {}

UucpLock::~UucpLock() { Release(); }

bool UucpLock::Acquire(const std::string& devicePath, std::string& error) {
  Release();
  const std::string file = directory_ + "/" + UucpLockName(devicePath);
  // Twice at most: once more after removing a stale lock.
  for (int attempt = 0; attempt < 2; ++attempt) {
    int err = Create(file);
    if (err == 0) {
      held_ = file;
      return true;
    }
    if (err != EEXIST) return true;  // the directory takes no lock file: go on without one
    std::optional<pid_t> holder = ReadHolder(file);
    if (holder && *holder == getpid()) return true;  // another opening of ours holds it
    if (holder && Alive(*holder)) {
      error = "locked by process " + std::to_string(*holder);
      return false;
    }
    unlink(file.c_str());  // stale: its process is gone, or it names none
  }
  return true;
}

int UucpLock::Create(const std::string& file) {
  std::string temporary = directory_ + "/LTMP." + std::to_string(getpid());
  unlink(temporary.c_str());  // left by an earlier process of this PID
  UniqueFd fd(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (fd.Get() < 0) return errno;
  char text[16];
  int length = std::snprintf(text, sizeof text, "%10d\n", static_cast<int>(getpid()));
  bool written = write(fd.Get(), text, static_cast<std::size_t>(length)) == length;
  fd = UniqueFd();
  int err = written && link(temporary.c_str(), file.c_str()) == 0 ? 0 : errno;
  if (!written && err == 0) err = EIO;
  unlink(temporary.c_str());
  return err;
}

void UucpLock::Release() {
  if (held_.empty()) return;
  unlink(held_.c_str());
  held_.clear();
}

}  // namespace platform
