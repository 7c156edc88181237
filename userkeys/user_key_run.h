// A user key pressed: its text becomes the batch file KORVELT.TMP, run from
// level 0.
#pragma once
#include <cstddef>

// Writes UserKeys[index] (0 for Alt+F1) to KORVELT.TMP, one line per piece,
// and starts it as a batch at level 0. The caller makes sure no batch runs.
// A file that cannot be written is reported as the batch reports a file it
// cannot read ("Error reading"), and nothing runs.
void RunUserKey(std::size_t index);
