// The active session log, by any of its names: no editor writes onto it and
// no batch reads it (every line read would be sent, its reply logged and
// read again).
#pragma once
#include <string>

// The line that says why the log is refused, after its name.
inline constexpr const char* kActiveLogText = "is active Logfile and read only!";

// True while logging is on (with ProtectClosedLog always) and name is the
// log file: the same text, or another name of the same existing file (a
// link, another path: the same device and inode).
bool IsActiveLog(const std::string& name);
// Set once at start when the log's name is protected whether or not the log
// is open.
inline bool ProtectClosedLog = false;
