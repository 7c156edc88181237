// The DOS shell and the external tools: child programs run with the
// terminal handed over to them and taken back afterwards, the whole screen
// redrawn. The command interpreter is COMSPEC, else SHELL, else /bin/sh;
// "-c" stands where the interpreter of the PC took "/C".
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "options/child_host.h"
#include "platform/child_process.h"

inline constexpr char kShellMessage[] = "Type EXIT to return...";

// Suspends the framework (the terminal goes back to its own modes), writes
// "Type EXIT to return..." for the child to show, runs path with params and
// waits for it while host.WhileChildRuns keeps the line read, then resumes
// the terminal and redraws the whole application. Returns why the start
// failed, or StartError::None.
platform::StartError ExecProgram(const std::string& path, const std::vector<std::string>& params,
                                 TChildHost& host);

// ExecProgram with the clipboard window disposed of before and made anew,
// empty, after.
platform::StartError RunProgram(const std::string& path, const std::vector<std::string>& params,
                                TChildHost& host);

// The command interpreter without arguments; the current directory is the
// same afterwards whatever the shell did. Nothing is reported.
void RunShell(TChildHost& host);

// Tool n (0..9) of Config.Tools: nothing when its name is empty. Otherwise
// changes to the directory of its FileName, checks that the file is there,
// and runs "interpreter -c file" (FileName when it is absolute, else "./"
// and the file's name, as the directory is now the current one; quoted for
// the interpreter when it holds blanks or other special characters); then the
// previous directory is current again. "Can`t find", "Not enough memory to
// run" or "Error running" above FileName report a failure.
void RunTool(std::size_t n, TChildHost& host);

// The directory part of fileName as the change of directory takes it: every
// "/" at its end removed, the root staying "/"; empty without a directory.
// "/opt/tools/list.sh" gives "/opt/tools", "list.sh" gives "".
std::string ToolDirectory(const std::string& fileName);
