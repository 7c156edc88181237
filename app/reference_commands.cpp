#include "app/reference_commands.h"

#include "core/commands.h"
#include "core/program_data.h"
#include "reference/show_file.h"

bool DispatchReferenceCommand(std::uint16_t command) {
  if (command == cmReadme) {
    ShowFile("README.TXT", ProgramDataPath("README.TXT"), 0);
    return true;
  }
  return false;
}
