#include "app/startup_options.h"

#include <cctype>
#include <string_view>

#include "core/number_text.h"
#include "platform/file_name.h"

namespace {

// text: the argument from its third character on.
std::optional<std::uint8_t> LowByte(const std::string& text) {
  std::optional<std::int32_t> value = ValNumber(text);
  if (!value) return std::nullopt;
  // Keeps the low byte: 257 becomes 1, and 256 becomes 0.
  return static_cast<std::uint8_t>(*value & 0xFF);
}

constexpr std::string_view kLineOption = "--line";

}  // namespace

bool TakeLineOption(const std::vector<std::string>& args, std::size_t& i, std::string& name) {
  const std::string& arg = args[i];
  if (arg == kLineOption) {
    name = i + 1 < args.size() ? args[++i] : std::string();
    return true;
  }
  if (!arg.starts_with(kLineOption) || arg[kLineOption.size()] != '=') return false;
  name = arg.substr(kLineOption.size() + 1);
  return true;
}

TStartupOptions ParseStartupOptions(const std::vector<std::string>& args) {
  TStartupOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string line;
    if (TakeLineOption(args, i, line)) {
      options.Line = line;
      continue;
    }
    const std::string& arg = args[i];
    if (arg.empty()) continue;
    std::string rest = arg.size() > 2 ? arg.substr(2) : std::string();
    switch (std::toupper(static_cast<unsigned char>(arg[0]))) {
      case 'B':
        // The command line names the file as the disk does.
        options.BatchName = platform::ProgramName(rest);
        break;
      case 'C':
        if (auto color = LowByte(rest)) options.Color = color;
        break;
      case 'D':
        if (auto delay = LowByte(rest)) options.Delay = *delay == 0 ? 1 : *delay;
        break;
      case 'X':
        if (arg.size() >= 2 && arg[1] == '+') options.XonXoff = true;
        break;
      default:
        break;
    }
  }
  return options;
}
