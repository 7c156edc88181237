// Running another program on the terminal and waiting for it to end.
#pragma once
#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Why a child program did not start: not found, too little memory (or too
// many processes), or anything else.
enum class StartError { None, NotFound, NoMemory, Other };

struct ChildResult {
  StartError Error = StartError::None;
  // The exit status once it ran, 128 + the signal's number when a signal
  // ended it; -1 when it did not start or could not be waited for.
  int Status = -1;
};

// Starts program (looked for on PATH when it holds no "/") with args after
// argv[0] = program and waits for it. The child starts with every signal at
// its default disposition and none blocked, in a process group of its own
// that holds the terminal's foreground while it runs: Ctrl+C and Ctrl+Backslash
// typed there reach only the child, and a stop typed there (Ctrl+Z) stops
// the child and us as one job.
// While it runs, whileRunning (when set) is called about every periodMs
// milliseconds; once it returns false, or a request to end the console is
// pending (QuitPending), the child's whole group is asked to end (SIGHUP,
// then SIGKILL to what still runs after half a second) and the child is
// waited for.
ChildResult RunChild(const std::string& program, const std::vector<std::string>& args,
                     const std::function<bool()>& whileRunning = {}, int periodMs = 100);

// Asks the child pid to end (SIGHUP, then SIGKILL after half a second) and
// waits for it; its status as RunChild gives it.
int EndChild(pid_t pid);

// The command interpreter: the value of COMSPEC, else of SHELL, else
// "/bin/sh" (an empty value counts as unset).
std::string CommandInterpreter();

// Writes text to standard output, where a child program started next finds
// it on its screen.
void WriteToTerminal(std::string_view text);

}  // namespace platform
