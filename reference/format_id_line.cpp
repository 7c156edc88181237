/*
 * Cuts an index line into ID, text and code and joins them in columns.
 */
#include "reference/format_id_line.h"

#include "core/string_helpers.h"

namespace {

// Characters from..to (1-based, inclusive) of s, as far as s reaches.
std::string_view Part(std::string_view s, std::size_t from, std::size_t to) {
  if (from < 1 || to < from || from > s.size()) return {};
  return s.substr(from - 1, to - from + 1);
}

}  // namespace

std::string FormatIdLine(std::string_view line) {
  std::size_t dollar = line.find('$');
  // The 1-based place of the "$", 0 for none. In the header's example it is 18: text 6 to 17, code
  // 19 to 24.
  std::size_t d = dollar == std::string_view::npos ? 0 : dollar + 1;
  std::string out = " ";
  out += Part(line, 1, 5);
  out += "  ";
  if (d > 6) out += Part(line, 6, d - 1);
  PadRight(out, 32, ' ');
  out += Part(line, d + 1, d + 6);
  out += "xx";
  return out;
}
