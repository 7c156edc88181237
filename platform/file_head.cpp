/*
 * Reads a plain file until limit bytes or its end is reached, looping because one read may return
 * fewer bytes than asked for.
 */
#include "platform/file_head.h"

#include <unistd.h>

#include <cerrno>

#include "platform/plain_file.h"

namespace platform {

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
  // Drops the zero-filled rest of the buffer when the file was shorter than limit.
  bytes.resize(got);
  return bytes;
}

}  // namespace platform
