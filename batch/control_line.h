// A batch control line ("!" first) cut into its command word and argument.
// The line is upper-cased (a to z) with one space appended; the command word
// runs from the second character to the first space. The line is then
// trimmed of spaces at both ends; the argument is what follows its first
// space, at most 99 characters, further spaces at its start kept. A trimmed
// line without a space is its own argument, "!" and command word included.
//   "!wait 5"     -> word "WAIT",   argument "5"
//   "!PROMPT   X" -> word "PROMPT", argument "  X"
//   "!PROMPT"     -> word "PROMPT", argument "!PROMPT"
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

struct TControlLine {
  static constexpr std::size_t kArgumentMax = 99;

  std::string Word;
  std::string Argument;
  // The argument at the same place in the line as written, case kept (a
  // file name for CALL).
  std::string ArgumentAsWritten;
};

TControlLine ParseControlLine(std::string_view line);

// The argument as a number: leading spaces skipped, decimal or "$" hex; any
// other text counts as 0.
long long ControlNumber(std::string_view argument);
