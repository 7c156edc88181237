#include "core/program_data.h"

#include <system_error>

#include "platform/executable_dir.h"
#include "platform/file_name.h"

namespace fs = std::filesystem;

fs::path InstalledDataDir(const fs::path& exeDir) { return exeDir / ".." / "share" / "korvelt"; }

std::string ProgramDataPath(const std::string& name, const std::optional<fs::path>& exeDir) {
  std::error_code error;
  if (fs::exists(fs::symlink_status(name, error)) || !exeDir) return name;
  const fs::path installed = InstalledDataDir(*exeDir) / name;
  // The installed directory is named as the disk names it; the program opens
  // names in its own form.
  return fs::exists(installed, error) ? platform::ProgramName(installed.string()) : name;
}

std::string ProgramDataPath(const std::string& name) {
  return ProgramDataPath(name, platform::ExecutableDir());
}
