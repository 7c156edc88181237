#include "platform/us_layout.h"

#include <string_view>

namespace platform {

namespace {

// One row of keys with consecutive scan codes, as typed without and with Shift.
struct KeyRow {
  std::uint8_t FirstScan;
  std::string_view Plain, Shifted;
};

constexpr KeyRow kRows[] = {
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    {0x39, " ", " "},
};

}  // namespace

std::uint8_t UsScanCode(char32_t ch) {
  if (ch < 0x20 || ch > 0x7E) return 0;
  char c = static_cast<char>(ch);
  for (const KeyRow& row : kRows) {
    std::size_t at = row.Plain.find(c);
    if (at == std::string_view::npos) at = row.Shifted.find(c);
    if (at != std::string_view::npos) return static_cast<std::uint8_t>(row.FirstScan + at);
  }
  return 0;
}

}  // namespace platform
