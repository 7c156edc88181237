/*
 * Compares the name as text first, then as a file identity on disk.
 */
#include "core/active_log.h"

#include <filesystem>

#include "core/program_state.h"
#include "platform/file_name.h"

bool IsActiveLog(const std::string& name) {
  const std::string& logName = Config.LogName.Str();
  bool protecting = Config.LogMode != 0 || ProtectClosedLog;
  if (!protecting || name.empty() || logName.empty()) return false;
  if (name == logName) return true;
  // With ec passed, a name that cannot be looked up gives false, not an exception.
  std::error_code ec;
  return std::filesystem::equivalent(platform::DiskPath(name), platform::DiskPath(logName), ec);
}
