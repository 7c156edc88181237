// The room left on the file system that holds a directory.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct DiskSpace {
  std::uint64_t Free = 0;   // bytes an unprivileged user may still write
  std::uint64_t Total = 0;  // bytes of the whole file system
};

// The file system of directory dir; nullopt when it cannot be asked.
std::optional<DiskSpace> DiskSpaceOf(const std::string& dir);

}  // namespace platform
