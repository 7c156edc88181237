/*
 * Reads the kernel's link to the running executable and drops the file name; the error_code
 * overload reports failure without throwing.
 */
#include "platform/executable_dir.h"

#include <system_error>

namespace platform {

std::optional<std::filesystem::path> ExecutableDir() {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || !exe.has_parent_path()) return std::nullopt;
  return exe.parent_path();
}

}  // namespace platform
