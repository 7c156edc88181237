// The body of each executable's main: the conventional options first, then
// the terminal platform and the application object, run until it ends, and
// the terminal restored.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program_arguments.h"
#include "tv/program.h"

// The arguments after the program name become the application object that
// make builds once the platform is installed. The exit status: that of the
// conventional options when they end the program, 1 after an error (written
// to stderr after the program's name: "korvelt-basic: no terminal ..."),
// else 0. The lines kept for after the terminal (exit_notes.h) follow, after
// the program's name too.
using TMakeApplication =
    std::function<std::unique_ptr<TApplication>(const std::vector<std::string>& args)>;
int RunProgram(int argc, char** argv, const TProgramInfo& program, const TMakeApplication& make);
