/*
 * Writes byte runs through POSIX calls; WriteNewFile chains exclusive creation, the write loop,
 * fsync and close, and unlinks its own file when a later step fails.
 */
#include "platform/file_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

UniqueFd CreateNewFile(const std::string& path, unsigned mode) {
  // c_str() would end at an embedded NUL and create a file under a shortened name.
  if (path.empty() || path.find('\0') != std::string::npos) {
    errno = ENOENT;
    return UniqueFd();
  }
  // O_EXCL also refuses a symbolic link of that name, dangling or not.
  return UniqueFd(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC,
                       static_cast<mode_t>(mode)));
}

NewFileResult WriteNewFile(const std::string& path, std::span<const std::uint8_t> bytes,
                           unsigned mode) {
  UniqueFd fd = CreateNewFile(path, mode);
  if (fd.Get() < 0) return errno == EEXIST ? NewFileResult::Taken : NewFileResult::Failed;
  bool ok = WriteAll(fd.Get(), bytes) && fsync(fd.Get()) == 0;
  // close stands left of && so that it runs even after a failed write, and its own error still
  // makes the result Failed.
  ok = close(fd.Release()) == 0 && ok;
  if (ok) return NewFileResult::Created;
  unlink(path.c_str());
  return NewFileResult::Failed;
}

}  // namespace platform
