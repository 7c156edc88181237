// Where the companion tool's data are: the data directory of the settings
// followed by the subdirectory of each kind, used as it is stored.
#pragma once
#include <string>

// ZentrixDataDir + "/MMC/", "/REL/" or "/IDS/".
std::string ZentrixSubdir(const char* name);
