#include "core/ans_tables.h"

#include <cstdio>
#include <string>

#include "core/number_text.h"
#include "core/program_data.h"
#include "platform/plain_file.h"

namespace {

// Lines are read into strings of this length; the rest of a longer line is
// dropped.
constexpr std::size_t kMaxLine = 255;

struct Column {
  std::size_t start;  // 0-based
  std::size_t width;
};
constexpr Column kStateColumn{2, 4};
constexpr Column kNextStateColumn{6, 4};
constexpr Column kActionColumn{10, 5};

// The text of a column; shorter or empty when the line ends before it.
std::string_view Cut(std::string_view line, Column c) {
  return c.start < line.size() ? line.substr(c.start, c.width) : std::string_view();
}

// Reads the next line into line, keeping its first kMaxLine characters; an LF
// ends it and a CR before the LF is not part of it. False at the end of the file.
// A read error counts as the end of the file.
bool ReadLine(std::FILE* in, std::string& line) {
  line.clear();
  int c = std::getc(in);
  if (c == EOF) return false;
  for (; c != EOF && c != '\n'; c = std::getc(in))
    if (line.size() <= kMaxLine) line.push_back(static_cast<char>(c));  // one more for a CR
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > kMaxLine) line.resize(kMaxLine);
  return true;
}

}  // namespace

std::uint8_t AnsFieldValue(std::string_view field) {
  return static_cast<std::uint8_t>(ValNumber(field).value_or(0));
}

void ApplyAnsLine(TAnsTables& tables, std::string_view line) {
  if (line.empty() || line.front() == ' ') return;
  auto ch = static_cast<std::uint8_t>(line.front());  // column 1
  std::uint8_t state = AnsFieldValue(Cut(line, kStateColumn));
  if (ch <= kAnsFirstChar || ch >= kAnsFirstChar + kAnsChars || state >= kAnsStates) return;
  std::size_t cell = ch - kAnsFirstChar;
  tables.AnsNextState[state][cell] = AnsFieldValue(Cut(line, kNextStateColumn));
  tables.AnsAction[state][cell] = AnsFieldValue(Cut(line, kActionColumn));
}

void LoadAnsTables(TAnsTables& tables) {
  tables = TAnsTables{};
  platform::PlainStream in =
      platform::OpenPlainStream(ProgramDataPath(kAnsFileName), platform::PlainAccess::Read);
  if (!in) return;
  std::string line;
  while (ReadLine(in.get(), line)) ApplyAnsLine(tables, line);
}
