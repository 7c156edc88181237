// Names that lead to something other than a plain file, for the tests of the
// program's own files: each kind is made under a given name in the current
// directory (or wherever the name points).
#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

enum class OddKind { Fifo, DevZeroLink, Directory, Device };

struct OddFile {
  OddKind kind;
  const char* what;  // for failure messages
};

inline constexpr OddFile kOddFiles[] = {
    {OddKind::Fifo, "a FIFO"},
    {OddKind::DevZeroLink, "a link to /dev/zero"},
    {OddKind::Directory, "a directory"},
    {OddKind::Device, "a link to the device /dev/null"},
};

// Makes name the odd kind; false when the system would not (the caller then fails).
inline bool MakeOddFile(const std::string& name, OddKind kind) {
  std::error_code ec;
  std::filesystem::remove_all(name, ec);
  switch (kind) {
    case OddKind::Fifo:
      return mkfifo(name.c_str(), 0600) == 0;
    case OddKind::DevZeroLink:
      return symlink("/dev/zero", name.c_str()) == 0;
    case OddKind::Directory:
      return std::filesystem::create_directory(name, ec);
    case OddKind::Device:
      return symlink("/dev/null", name.c_str()) == 0;
  }
  return false;
}
