// The basic build's Logfile dialog: choose the log (*.LOG) to append to or
// to start anew, open one in an editor, or erase one that is not the log.
#pragma once
#include <cstdint>
#include <string>

class TProgram;
class TLogFile;

// Shows the dialog (Edit, Append, Replace, Erase, Cancel) from the directory
// of LogName until it ends with something other than Erase. Edit (cmOK)
// opens the file in an editor window 75 x 20 whatever its size; Append (800)
// and Replace (801) make it LogName and open log for appending or anew (log
// may be null: then only the name is set); Erase (802) of LogName shows the
// error box "<name>" / "is active Logfile and" / "cannot be erased!",
// another file is erased once confirmed; after Erase the dialog shows again.
std::uint16_t BasicLogfileDialog(TProgram& app, TLogFile* log);

// The dialog's Erase: LogName shows the three-line error box and stays;
// another file is erased once the operator confirms. True when it was erased.
bool EraseLogfile(const std::string& name);
