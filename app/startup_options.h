// The console's command-line options: each argument's first character (any
// case) selects the option, its second is ignored (":" or "=" by habit):
// B?name runs a batch file after start-up (the last B counts), C?number sets
// the terminal colour (its low byte; decimal or "$" hex), D?number the
// character delay for this run (its low byte, 0 taken as 1), X+ turns on
// XON/XOFF. "--line NAME" (or "--line=NAME") names the line of the port the
// console starts on, for this run. Anything else, and numbers that do not
// convert, are ignored.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TStartupOptions {
  std::optional<std::string> BatchName;
  std::optional<std::uint8_t> Color;
  std::optional<std::uint8_t> Delay;
  bool XonXoff = false;
  std::optional<std::string> Line;
};

// True when args[i] is the line option: i then on its last argument, name
// its line name ("" when it has none).
bool TakeLineOption(const std::vector<std::string>& args, std::size_t& i, std::string& name);

TStartupOptions ParseStartupOptions(const std::vector<std::string>& args);
