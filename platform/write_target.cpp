#include "platform/write_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace platform {
namespace {

// Symbolic links followed before a name counts as a loop.
constexpr int kMaxLinks = 40;

// The link at path (lstat in st) may be followed: it is the console's own,
// or the directory's owner made it.
bool MayFollow(const std::string& path, const struct stat& st) {
  if (st.st_uid == geteuid()) return true;
  struct stat dir {};
  return stat(DirectoryOf(path).c_str(), &dir) == 0 && dir.st_uid == st.st_uid;
}

std::optional<std::string> ReadLink(const std::string& path, const struct stat& st) {
  std::vector<char> text(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
  ssize_t n = readlink(path.c_str(), text.data(), text.size());
  if (n <= 0 || static_cast<std::size_t>(n) >= text.size()) return std::nullopt;
  return std::string(text.data(), static_cast<std::size_t>(n));
}

}  // namespace

std::string DirectoryPrefix(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string DirectoryOf(const std::string& path) {
  std::string prefix = DirectoryPrefix(path);
  if (prefix.empty()) return ".";
  return prefix.size() == 1 ? prefix : prefix.substr(0, prefix.size() - 1);
}

std::optional<std::string> WriteTarget(const std::string& path) {
  std::string name = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat st {};
    if (lstat(name.c_str(), &st) != 0) {
      // A missing file is made under its own name, never at a link's end.
      if (links == 0) return name;
      return std::nullopt;
    }
    if (!S_ISLNK(st.st_mode)) return name;
    if (links == kMaxLinks || !MayFollow(name, st)) return std::nullopt;
    std::optional<std::string> target = ReadLink(name, st);
    if (!target) return std::nullopt;
    name = target->front() == '/' ? *target : DirectoryPrefix(name) + *target;
  }
  return std::nullopt;
}

}  // namespace platform
