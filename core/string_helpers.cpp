/*
 * Edits text in place; only the trimmed copy works on its own by-value argument.
 */
#include "core/string_helpers.h"

#include <algorithm>

void TrimChar(std::string& s, char ch) {
  // When s holds nothing but ch the search gives npos, and npos + 1 wraps to 0, so the whole
  // string is erased.
  s.erase(s.find_last_not_of(ch) + 1);
  s.erase(0, s.find_first_not_of(ch));
}

void PadLeft(std::string& s, std::size_t len, char ch) {
  if (s.size() < len) s.insert(0, len - s.size(), ch);
}

void PadRight(std::string& s, std::size_t len, char ch) {
  if (s.size() < len) s.append(len - s.size(), ch);
}

std::string TrimmedCopy(std::string s, char ch) {
  TrimChar(s, ch);
  return s;
}

void RemoveChars(std::string& s, std::string_view chars) {
  std::erase_if(s, [chars](char c) { return chars.find(c) != std::string_view::npos; });
}

bool IsBlank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }
