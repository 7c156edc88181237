// The shipped data files (the sequence table KORVELT.ANS, README.TXT): the
// operator's copy in the working directory wins, so a table edited there is
// the one used; without one the console takes the copy installed with it
// (<prefix>/share/korvelt/ for <prefix>/bin/korvelt), so that an installed
// console works in any directory.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

// The installed data directory for an executable in exeDir: exeDir/../share/korvelt.
std::filesystem::path InstalledDataDir(const std::filesystem::path& exeDir);

// The path to open for the shipped file `name`: name itself when the working
// directory holds an entry of that name (or when no installed copy exists,
// so that opening fails as it would have), else the installed copy. exeDir
// is where the executable lies (nullopt: unknown, the bare name is used).
std::string ProgramDataPath(const std::string& name,
                            const std::optional<std::filesystem::path>& exeDir);

// The same for the running executable.
std::string ProgramDataPath(const std::string& name);
