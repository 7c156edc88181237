/*
 * Loads /proc/meminfo whole and picks one figure out of the text; a file that fails to open leaves
 * the text empty, which parses to 0.
 */
#include "platform/memory.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

constexpr std::string_view kKey = "MemAvailable:";
constexpr std::uint64_t kBytesPerKb = 1024;

}  // namespace

std::uint64_t ParseMemAvailable(std::string_view meminfo) {
  std::size_t at = meminfo.find(kKey);
  if (at == std::string_view::npos) return 0;
  std::string_view rest = meminfo.substr(at + kKey.size());
  std::size_t digits = rest.find_first_not_of(' ');
  if (digits == std::string_view::npos) return 0;
  rest.remove_prefix(digits);
  std::uint64_t kb = 0;
  const char* last = rest.data() + rest.size();
  auto [end, error] = std::from_chars(rest.data(), last, kb);
  if (error != std::errc()) return 0;
  std::string_view unit(end, static_cast<std::size_t>(last - end));
  // Without the " kB" suffix the number's unit is unknown, so the result is 0; "MemAvailable:
  // 2048 kB" gives 2048 * 1024 = 2097152.
  return unit.starts_with(" kB") ? kb * kBytesPerKb : 0;
}

std::uint64_t AvailableMemory() {
  std::ifstream file("/proc/meminfo");
  std::ostringstream text;
  text << file.rdbuf();
  return ParseMemAvailable(text.str());
}

}  // namespace platform
