// The Logfile dialog: choose the log to append to or to start anew, start
// the automatic daily log in a file's directory, or open a file in an
// editor, beginning in the directory of the log name.
#pragma once
#include <cstdint>

// Shows the dialog once ("Logfile", pattern ".LOG", Append, Edit, Replace,
// Autolog, Cancel, history list 2). Append, Replace and Autolog make the
// chosen name LogName, Edit opens it for editing (an editor window, or the
// viewer for a file too large); the caller opens the log by the result
// (cmOK, cmFileReplace, cmFileClear). Returns the result; the status line
// is rebuilt.
std::uint16_t LogfileDialog();
