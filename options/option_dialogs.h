// The dialogs of the Options menu: Directories, S12-Userdata and Tools.
#pragma once
#include <cstdint>

// Runs the dialog of command (cmDirectories, cmUserdata, cmToolsSetup);
// false for any other command.
bool RunOptionDialog(std::uint16_t command);
