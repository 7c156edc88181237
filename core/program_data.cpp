#include "core/program_data.h"

#include <system_error>

#include "platform/executable_dir.h"

namespace fs = std::filesystem;

fs::path InstalledDataDir(const fs::path& exeDir) { return exeDir / ".." / "share" / "korvelt"; }

std::string ProgramDataPath(const std::string& name, const std::optional<fs::path>& exeDir) {
  std::error_code error;
  if (fs::exists(fs::symlink_status(name, error)) || !exeDir) return name;
  const fs::path installed = InstalledDataDir(*exeDir) / name;
  return fs::exists(installed, error) ? installed.string() : name;
}

std::string ProgramDataPath(const std::string& name) { return ProgramDataPath(name, platform::ExecutableDir()); }
