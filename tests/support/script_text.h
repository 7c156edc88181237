// The escapes of the script tests: \e (ESC), \r, \n, \t, \b, \f, \a, \v,
// \s (a blank, for one at the end), \\ and \xHH in a script's texts, and
// bytes written back in that form for messages.
#pragma once
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

// The text of a directive with its escapes resolved.
inline std::string Unescape(std::string_view text) {
  static const std::pair<char, char> kSimple[] = {
      {'e', '\x1B'}, {'r', '\r'}, {'n', '\n'}, {'t', '\t'}, {'b', '\b'},
      {'f', '\f'},   {'a', '\a'}, {'v', '\v'}, {'s', ' '},  {'\\', '\\'}};
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out.push_back(text[i]);
      continue;
    }
    char code = text[++i];
    if (code == 'x' && i + 2 < text.size()) {
      unsigned value = 0;
      std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
      out.push_back(static_cast<char>(value));
      i += 2;
      continue;
    }
    for (auto [name, ch] : kSimple)
      if (name == code) out.push_back(ch);
  }
  return out;
}

// Bytes as the scripts write them, for messages.
inline std::string Escape(std::string_view bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c == 0x1B) {
      out += "\\e";
    } else if (c < 0x20 || c >= 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out;
}
