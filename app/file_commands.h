// The commands of the File menu that choose the files the console works
// with: the Batchfile dialog, the Logfile dialog and the log status item,
// the UserKeyfile dialog, and the user keys that run their texts.
#pragma once
#include <cstdint>

class TConsoleApp;

// Carries out command when it is one of these; true then (the event is done).
bool DispatchFileCommand(TConsoleApp& app, std::uint16_t command);
