/*
 * Puts a symbolic link in place by rename and remembers it for removal. The members are set only
 * after the rename has worked, so a failed first Create leaves the destructor nothing to remove.
 */
#include "link_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace s12sim {
namespace {

std::string ReadLink(const std::string& path) {
  char buffer[4096];
  const ssize_t length = readlink(path.c_str(), buffer, sizeof buffer);
  // A result that fills the buffer may have been cut short, so it counts as unreadable.
  if (length < 0 || static_cast<std::size_t>(length) >= sizeof buffer) return "";
  return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace

std::string LinkFile::Create(const std::string& path, const std::string& target) {
  struct stat info {};
  if (lstat(path.c_str(), &info) == 0 && !S_ISLNK(info.st_mode)) {
    return path + " exists and is not a symbolic link";
  }
  // Made under a temporary name and renamed, so the path never names nothing.
  const std::string temporary = path + ".new" + std::to_string(getpid());
  // A leftover with the same process id in its name would make symlink fail.
  unlink(temporary.c_str());
  if (symlink(target.c_str(), temporary.c_str()) != 0) {
    return "symlink " + path + ": " + std::strerror(errno);
  }
  if (rename(temporary.c_str(), path.c_str()) != 0) {
    // The reason is built before unlink, which may change errno.
    const std::string reason = "rename to " + path + ": " + std::strerror(errno);
    unlink(temporary.c_str());
    return reason;
  }
  path_ = path;
  target_ = target;
  return "";
}

LinkFile::~LinkFile() {
  if (!path_.empty() && ReadLink(path_) == target_) unlink(path_.c_str());
}

}  // namespace s12sim
