/*
 * Appends raw bytes to a file with direct write calls and gives up the descriptor at the first
 * real error.
 */
#include "byte_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace s12sim {

std::string ByteLog::Open(const std::string& path) {
  if (path.empty()) return "";
  fd_ = UniqueFd(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644));
  return fd_.Valid() ? "" : path + ": " + std::strerror(errno);
}

void ByteLog::Append(std::string_view bytes) {
  // One write may take only part of the bytes, so the loop goes on with the rest; a call
  // interrupted by a signal is repeated.
  while (fd_.Valid() && !bytes.empty()) {
    const ssize_t done = ::write(fd_.Get(), bytes.data(), bytes.size());
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) {
      fd_.Reset();
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
}

}  // namespace s12sim
