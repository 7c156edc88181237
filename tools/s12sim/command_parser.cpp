/*
 * Turns a line into a ParsedCommand in fixed steps: trim and upper-case, take off one closing
 * semicolon, split at the first colon, then let ParseParams cut the rest at commas. Parsing does
 * not stop at a bad parameter; it sets Malformed and goes on, so the caller must check that flag.
 */
#include "command_parser.h"

namespace s12sim {
namespace {

std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

void ParseParams(const std::string& list, ParsedCommand& command) {
  std::size_t start = 0;
  // With <= the empty item after a last comma is seen too, so both "NAME:" and "NAME:DN=1," come
  // out malformed.
  while (start <= list.size()) {
    std::size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    const std::string item = list.substr(start, comma - start);
    const std::size_t equals = item.find('=');
    const std::string key = Trim(item.substr(0, equals));
    if (equals == std::string::npos || key.empty()) {
      command.Malformed = true;
    } else {
      // Only the first equals sign splits: "A=B=C" gives key A and value "B=C". An empty value is
      // accepted.
      command.Params.emplace_back(key, Trim(item.substr(equals + 1)));
    }
    start = comma + 1;
  }
}

}  // namespace

ParsedCommand ParseCommand(const std::string& line) {
  ParsedCommand command;
  std::string text = Upper(Trim(line));
  if (!text.empty() && text.back() == ';') {
    command.Terminated = true;
    text.pop_back();
  }
  const std::size_t colon = text.find(':');
  command.Name = Trim(text.substr(0, colon));
  if (colon != std::string::npos) ParseParams(text.substr(colon + 1), command);
  return command;
}

std::optional<std::string> ParamValue(const ParsedCommand& command, const std::string& key) {
  for (const auto& [name, value] : command.Params) {
    if (name == key) return value;
  }
  return std::nullopt;
}

}  // namespace s12sim
