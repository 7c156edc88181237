// Running another program on the terminal and waiting for it to end.
#pragma once
#include <string>

namespace platform {

// Runs "shell -c commandLine" and waits for it. The child starts with every
// signal at its default disposition and none blocked; while it runs, SIGINT
// and SIGQUIT typed at the terminal reach only the child. Returns its exit
// status, 128 + the signal's number when a signal ended it, or -1 when it
// could not be started.
int RunProgram(const std::string& shell, const std::string& commandLine);

}  // namespace platform
