#include "platform/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "platform/file_name.h"
#include "platform/write_target.h"

namespace platform {
namespace {

constexpr mode_t kNewFileMode = 0666;

int OpenFlags(PlainAccess access) {
  switch (access) {
    case PlainAccess::Append:
      return O_WRONLY | O_CREAT | O_APPEND;
    case PlainAccess::Truncate:
      return O_WRONLY | O_CREAT;  // emptied once known to be plain
    case PlainAccess::Read:
      break;
  }
  return O_RDONLY;
}

const char* StreamMode(PlainAccess access) {
  switch (access) {
    case PlainAccess::Append:
      return "ab";
    case PlainAccess::Truncate:
      return "wb";
    case PlainAccess::Read:
      break;
  }
  return "rb";
}

bool IsPlain(int fd) {
  struct stat st {};
  return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// Clears O_NONBLOCK, so reads and writes of the plain file behave as usual.
bool MakeBlocking(int fd) {
  int flags = fcntl(fd, F_GETFL);
  return flags >= 0 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

}  // namespace

UniqueFd OpenPlainFile(const std::string& path, PlainAccess access) {
  if (path.empty() || path.find('\0') != std::string::npos) return UniqueFd();
  std::string name = DiskPath(path);
  int flags = OpenFlags(access);
  if (access != PlainAccess::Read) {
    std::optional<std::string> target = WriteTarget(name);
    if (!target) return UniqueFd();
    name = *target;
    flags |= O_NOFOLLOW;
  }
  // O_NONBLOCK lets the open of a FIFO or a device return at once; O_NOCTTY
  // keeps a terminal from becoming the console's controlling terminal.
  UniqueFd fd(open(name.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kNewFileMode));
  if (fd.Get() < 0 || !IsPlain(fd.Get()) || !MakeBlocking(fd.Get())) return UniqueFd();
  if (access == PlainAccess::Truncate && ftruncate(fd.Get(), 0) != 0) return UniqueFd();
  return fd;
}

PlainStream OpenPlainStream(const std::string& path, PlainAccess access) {
  UniqueFd fd = OpenPlainFile(path, access);
  if (fd.Get() < 0) return nullptr;
  PlainStream stream(fdopen(fd.Get(), StreamMode(access)));
  if (stream) fd.Release();
  return stream;
}

}  // namespace platform
