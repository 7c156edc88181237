// Parses one input line as an MMC: NAME[:KEY=VALUE[,KEY=VALUE...]][;]
// Example: "display-subscr:dn=4711;" gives Name "DISPLAY-SUBSCR",
// Params {{"DN", "4711"}}, Terminated true.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace s12sim {

struct ParsedCommand {
  std::string Name;                                         // upper case, without blanks
  std::vector<std::pair<std::string, std::string>> Params;  // upper case, in order
  bool Terminated = false;                                  // the line ended with ";"
  bool Malformed = false;  // a parameter without "=" or with an empty key
};

// The text is upper-cased (a to z only) and blanks around the parts removed.
ParsedCommand ParseCommand(const std::string& line);

// The value of the first parameter named key, if there is one.
std::optional<std::string> ParamValue(const ParsedCommand& command, const std::string& key);

}  // namespace s12sim
