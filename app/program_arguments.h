// The conventional options of a Linux program, looked at before the terminal
// is touched: --help and --version print and end the program, a --line
// whose name is of no known form and an unknown "--" option are errors. Every other argument is one
// of the console's own start-up options (startup_options.h) and is left for the application.
#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// What the conventional options say of the program that runs.
struct TProgramInfo {
  std::string Name;          // as the operator starts it: "korvelt"
  std::string_view Version;  // CP437, as the About box shows it
  std::string Help;          // the text of --help
  bool TakesLine = false;    // --line NAME names the start port's line
};

// The full console's.
TProgramInfo ConsoleProgramInfo();

// The exit status when the program must end at once (0 after --help or
// --version, 2 after an unknown option), with the text written to out or
// err; nullopt when the console is to start.
std::optional<int> HandleProgramArguments(const std::vector<std::string>& args,
                                          const TProgramInfo& program, std::ostream& out,
                                          std::ostream& err);
