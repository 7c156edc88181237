/*
 * Cuts a control line using two copies of equal length, one upper-cased and one as written, so the
 * same offsets serve both.
 */
#include "batch/control_line.h"

#include <optional>

#include "core/number_text.h"

namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

TControlLine ParseControlLine(std::string_view line) {
  std::string written(line);
  // Ensures that the search for the first space succeeds: "!BREAK" finds it at 6, giving a word of
  // five characters.
  written.push_back(' ');
  std::string upper = written;
  for (char& c : upper) c = UpperAscii(c);

  TControlLine parsed;
  std::size_t firstSpace = upper.find(' ');
  parsed.Word = upper.substr(1, firstSpace - 1);

  std::size_t begin = upper.find_first_not_of(' ');
  std::size_t end = upper.find_last_not_of(' ');
  if (begin == std::string::npos) return parsed;
  std::string trimmed = upper.substr(begin, end - begin + 1);
  std::string trimmedWritten = written.substr(begin, end - begin + 1);
  std::size_t space = trimmed.find(' ');
  // In "!WAIT 5" the space is at 5, so the argument starts at 6.
  std::size_t from = space == std::string::npos ? 0 : space + 1;
  parsed.Argument = trimmed.substr(from, TControlLine::kArgumentMax);
  parsed.ArgumentAsWritten = trimmedWritten.substr(from, TControlLine::kArgumentMax);
  return parsed;
}

long long ControlNumber(std::string_view argument) {
  std::optional<std::int32_t> value = ValNumber(argument);
  return value ? *value : 0;
}
