// Where the running program's executable lies, so that files installed beside
// it (under the same prefix) can be found whatever the working directory is.
#pragma once
#include <filesystem>
#include <optional>

namespace platform {

// The directory of the running executable (symbolic links resolved); nullopt
// when the system cannot tell.
std::optional<std::filesystem::path> ExecutableDir();

}  // namespace platform
