/*
 * Works backwards from the end of the line: blanks, a colon, more blanks, then the run of letters
 * before them, which must contain the prompt word.
 */
#include "terminal/password_prompt.h"

#include <string>

namespace {

constexpr std::string_view kPromptWord = "passw";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Removes the characters at the end of text for which drop is true.
template <class Drop>
void DropBack(std::string_view& text, Drop drop) {
  while (!text.empty() && drop(text.back())) text.remove_suffix(1);
}

}  // namespace

bool EndsInPasswordPrompt(std::string_view line) {
  DropBack(line, IsBlank);
  if (line.empty() || line.back() != ':') return false;
  line.remove_suffix(1);
  DropBack(line, IsBlank);
  std::string_view before = line;
  DropBack(before, IsLetter);
  std::string word;
  // What is left in before ends where the last word starts: "Enter Password :" leaves "Enter " and
  // gives "password".
  for (char c : line.substr(before.size())) word.push_back(Lower(c));
  return word.find(kPromptWord) != std::string::npos;
}
