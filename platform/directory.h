// Directory reading and file status for the file dialogs: the entries of a
// directory, the status of one path, the current directory.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A local date and time of day (month 1..12, day 1..31, hour 0..23).
struct LocalDateTime {
  int year = 1980, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// What the file dialogs need to know of one directory entry. Symbolic links
// are followed: a link to a directory counts as a directory.
struct DirEntry {
  std::string name;  // the entry's name, without its directory
  bool isDirectory = false;
  bool isRegular = false;  // a plain file (not a device, socket or pipe)
  std::uint64_t size = 0;  // bytes
  LocalDateTime modified;  // the last modification, in local time
};

// A path holding a NUL byte names nothing here. Paths and names are in the
// program's form (CP437), converted to and from the disk's UTF-8 names as
// platform/file_name.h describes.

// The entries of the directory at path, without "." and "..", in the order
// the system gives them; nullopt when the directory cannot be read. Entries
// that vanish while being read, or whose status cannot be read, are left out.
std::optional<std::vector<DirEntry>> ListDirectory(const std::string& path);

// The status of path, named by its last component; nullopt when it does not exist.
std::optional<DirEntry> StatPath(const std::string& path);

// True when path names an existing directory (or a link to one).
bool IsDirectory(const std::string& path);

// True when path names the very file open as fd, and that file has not been
// unlinked (a file saved by renaming a new one over its name is another file).
bool NamesOpenFile(const std::string& path, int fd);

// The current working directory as an absolute path; "/" when it cannot be read.
std::string CurrentDirectory();

}  // namespace platform
