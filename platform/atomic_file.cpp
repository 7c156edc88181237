#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/plain_file.h"

namespace platform {
namespace {

// Temporary names tried before giving up; a name is taken only when no file
// of that name exists (left over from an earlier crash, say).
constexpr int kTempAttempts = 16;

// Opens a new temporary file beside path and stores its name in tmp; -1 on failure.
int CreateTemp(const std::string& path, unsigned mode, std::string& tmp) {
  for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
    tmp = path + ".tmp" + std::to_string(getpid()) + "." + std::to_string(attempt);
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

// Makes a rename in the directory of path durable; best effort, as the file
// itself is already complete on disk.
void SyncDirectoryOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  std::string dir = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFileHead(const std::string& path, std::size_t limit) {
  UniqueFd file = OpenPlainFile(path, PlainAccess::Read);
  int fd = file.Get();
  if (fd < 0) return std::nullopt;
  std::vector<std::uint8_t> bytes(limit);
  std::size_t got = 0;
  bool failed = false;
  while (got < limit) {
    ssize_t n = read(fd, bytes.data() + got, limit - got);
    if (n < 0 && errno == EINTR) continue;
    failed = n < 0;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (failed) return std::nullopt;
  bytes.resize(got);
  return bytes;
}

bool WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes, unsigned mode) {
  std::string tmp;
  int fd = CreateTemp(path, mode, tmp);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  ok = ok && rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) {
    unlink(tmp.c_str());
    return false;
  }
  SyncDirectoryOf(path);
  return true;
}

}  // namespace platform
