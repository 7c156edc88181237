/*
 * Reads file status and directory entries through the system's calls and turns them into DirEntry
 * values. Paths go through DiskPath before the system sees them, and names read back go through
 * ProgramName. No state is kept between calls.
 */
#include "platform/directory.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <memory>

#include "platform/file_name.h"

namespace platform {
namespace {

// A time that localtime_r cannot convert gives the default, 1 January 1980. tm counts years from
// 1900 and months from 0, so 124 and 0 become 2024 and 1.
LocalDateTime ToLocal(std::time_t t) {
  std::tm tm{};
  if (localtime_r(&t, &tm) == nullptr) return {};
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// Trailing slashes are ignored: in "/a/b//" end is 3 and slash is 2, which gives "b". A path of
// slashes alone gives "/".
std::string LastComponent(const std::string& path) {
  std::size_t end = path.find_last_not_of('/');
  if (end == std::string::npos) return "/";
  std::size_t slash = path.rfind('/', end);
  return path.substr(slash == std::string::npos ? 0 : slash + 1,
                     slash == std::string::npos ? end + 1 : end - slash);
}

// The system takes a name only up to its first NUL byte; a name holding one
// would stand for a shorter name than its text.
bool HasNul(const std::string& path) { return path.find('\0') != std::string::npos; }

DirEntry EntryOf(const struct stat& st) {
  DirEntry e;
  e.isDirectory = S_ISDIR(st.st_mode);
  e.isRegular = S_ISREG(st.st_mode);
  e.size = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
  e.modified = ToLocal(st.st_mtime);
  return e;
}

// unique_ptr skips its deleter for a null pointer, so a failed opendir never reaches closedir.
struct DirCloser {
  void operator()(DIR* d) const { closedir(d); }
};

}  // namespace

std::optional<DirEntry> StatPath(const std::string& path) {
  struct stat st {};
  if (path.empty() || HasNul(path) || stat(DiskPath(path).c_str(), &st) != 0) return std::nullopt;
  DirEntry e = EntryOf(st);
  e.name = LastComponent(path);
  return e;
}

std::optional<std::vector<DirEntry>> ListDirectory(const std::string& path) {
  if (HasNul(path)) return std::nullopt;
  std::string disk = DiskPath(path);
  std::unique_ptr<DIR, DirCloser> dir(opendir(disk.c_str()));
  if (!dir) return std::nullopt;
  std::string prefix = disk.empty() || disk.back() == '/' ? disk : disk + "/";
  std::vector<DirEntry> entries;
  while (dirent* d = readdir(dir.get())) {
    std::string name = d->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    // Uses the name as the disk has it; only the stored entry gets the converted one.
    if (stat((prefix + name).c_str(), &st) != 0) continue;
    DirEntry e = EntryOf(st);
    e.name = ProgramName(name);
    entries.push_back(std::move(e));
  }
  return entries;
}

bool IsDirectory(const std::string& path) {
  std::optional<DirEntry> e = StatPath(path);
  return e && e->isDirectory;
}

bool NamesOpenFile(const std::string& path, int fd) {
  struct stat open {
  }, named{};
  if (fstat(fd, &open) != 0 || open.st_nlink == 0) return false;
  if (path.empty() || HasNul(path) || stat(DiskPath(path).c_str(), &named) != 0) return false;
  // Inode numbers are unique only within one file system, so the device must match too.
  return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

std::string CurrentDirectory() {
  std::string buf(256, '\0');
  while (getcwd(buf.data(), buf.size()) == nullptr) {
    if (errno != ERANGE || buf.size() > (1u << 16)) return "/";
    buf.resize(buf.size() * 2);
  }
  // c_str() drops the NUL padding after the path.
  return ProgramName(buf.c_str());
}

}  // namespace platform
