// The Batchfile dialog: start a batch file, open one in an editor, or erase
// one, beginning in the directory of the batch last opened.
#pragma once
#include <cstdint>
#include <string>

// Shows the dialog ("Batchfile", pattern ".M*", Start, Edit, Erase, Cancel,
// history list 3) until it ends with something other than Erase. Start runs
// the chosen file from level 0, closing a batch that still runs first; Edit
// hands it to edit, found in any case as Start finds it. Returns the last result.
std::uint16_t BatchfileDialog(void (*edit)(const std::string& name));
