/*
 * Builds a data subdirectory's path, ending in a slash for the file name.
 */
#include "reference/reference_dirs.h"

#include "core/program_state.h"

std::string ZentrixSubdir(const char* name) {
  return Config.ZentrixDataDir.Str() + "/" + name + "/";
}
