/*
 * Builds numbered traffic records whose changing fields all follow from the line number and count,
 * so a repeated call gives identical text.
 */
#include "stream_lines.h"

#include <algorithm>
#include <cstdio>

namespace s12sim {

std::string StreamLine(std::size_t number, std::size_t count) {
  char buffer[96];
  const int length = std::snprintf(
      buffer, sizeof buffer,
      "TRAFFIC RECORD %06zu/%06zu ROUTE RT%04zu SEIZURES %05zu ERL %zu.%02zu\r\n", number % 1000000,
      count % 1000000, 100 + number % 37, number * 7 % 100000, number % 10, number * 13 % 100);
  return std::string(buffer, static_cast<std::size_t>(std::clamp(length, 0, 95)));
}

std::string StreamText(std::size_t count) {
  count = std::min(count, kMaxStreamLines);
  std::string text;
  // A line comes to 67 characters, so 72 apiece spares the string from growing inside the loop.
  text.reserve(count * 72);
  for (std::size_t i = 1; i <= count; ++i) text += StreamLine(i, count);
  return text;
}

}  // namespace s12sim
