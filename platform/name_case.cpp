#include "platform/name_case.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/directory.h"

namespace platform {
namespace {

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string AsciiUpper(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](char c) { return AsciiUpper(c); });
  return out;
}

bool Exists(const std::string& path) { return StatPath(path).has_value(); }

// The first entry of dir (in byte order) equal to name without regard to case.
std::optional<std::string> MatchInDirectory(const std::string& dir, std::string_view name) {
  std::optional<std::vector<DirEntry>> entries = ListDirectory(dir.empty() ? "." : dir);
  if (!entries) return std::nullopt;
  std::optional<std::string> best;
  std::string wanted = AsciiUpper(name);
  for (const DirEntry& e : *entries)
    if (AsciiUpper(e.name) == wanted && (!best || e.name < *best)) best = e.name;
  return best;
}

// Component by component: each one as written when it exists below the
// path found so far, else its match in that directory.
std::optional<std::string> MatchEachComponent(std::string_view path) {
  std::string out;
  while (true) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    if (part.empty() || part == "." || part == ".." || Exists(out + std::string(part))) {
      out += part;
    } else {
      std::optional<std::string> match = MatchInDirectory(out, part);
      if (!match) return std::nullopt;
      out += *match;
    }
    if (slash == std::string_view::npos) return out;
    out += '/';
    path.remove_prefix(slash + 1);
  }
}

}  // namespace

std::string ExistingNameAnyCase(const std::string& path) {
  if (path.empty() || Exists(path)) return path;
  std::string upper = AsciiUpper(path);
  if (Exists(upper)) return upper;
  std::optional<std::string> matched = MatchEachComponent(path);
  return matched && Exists(*matched) ? *matched : path;
}

}  // namespace platform
