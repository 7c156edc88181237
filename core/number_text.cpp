/*
 * Parses operator-written numbers by stripping blanks, sign and "$" in that order, then converting
 * the rest as an unsigned magnitude.
 */
#include "core/number_text.h"

#include <charconv>

std::optional<std::int32_t> ValNumber(std::string_view text) {
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start);
  bool negative = text.front() == '-';
  if (negative || text.front() == '+') text.remove_prefix(1);
  bool hex = !text.empty() && text.front() == '$';
  if (hex) text.remove_prefix(1);
  std::uint32_t magnitude = 0;
  auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), magnitude, hex ? 16 : 10);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not.
  std::uint32_t decimalLimit = negative ? 0x80000000u : 0x7FFFFFFFu;
  if (!hex && magnitude > decimalLimit) return std::nullopt;
  // Negating while still unsigned keeps magnitude 80000000h from overflowing.
  return static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
}
