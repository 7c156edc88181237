// The UserKeyfile dialog: choose the user key file, open one in an editor,
// or erase one, beginning in the directory of the key file in use.
#pragma once
#include <cstdint>
#include <string>

// Shows the dialog ("UserKeyfile", pattern ".KEY", Open, Edit, Erase,
// Cancel, history list 3) until it ends with something other than Erase.
// Open makes the chosen file the key file and loads it, with the menu bar
// and status line rebuilt; Edit hands it to edit. Returns the last result.
std::uint16_t UserKeyfileDialog(void (*edit)(const std::string& name));
