// The basic build's Batchfile dialog: start a batch file (*.SBT), open one
// in an editor, or erase one, beginning in the directory of the batch last
// started.
#pragma once
#include <cstdint>

class TProgram;

// Shows the dialog (Edit, Start, Erase, Cancel) until it ends with something
// other than Erase: Edit (cmOK) opens the file in an editor window 75 x 20
// whatever its size, Start (800) starts it as a batch, Erase (802) asks and
// erases it, then the dialog shows again. Returns the last result.
std::uint16_t BasicBatchfileDialog(TProgram& app);
