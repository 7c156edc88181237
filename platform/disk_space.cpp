/*
 * Scales statvfs block counts to bytes by f_frsize, widening to 64 bits before multiplying to
 * avoid 32-bit wraparound.
 */
#include "platform/disk_space.h"

#include <sys/statvfs.h>

namespace platform {

std::optional<DiskSpace> DiskSpaceOf(const std::string& dir) {
  struct statvfs st {};
  if (statvfs(dir.c_str(), &st) != 0) return std::nullopt;
  return DiskSpace{std::uint64_t{st.f_bavail} * st.f_frsize,
                   std::uint64_t{st.f_blocks} * st.f_frsize};
}

}  // namespace platform
