#include "platform/line_name.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace platform {

namespace {

constexpr int kHighestPort = 65535;

struct Form {
  std::string_view Prefix;
  LineKind Kind;
};

constexpr Form kForms[] = {
    {"tcp:", LineKind::Tcp},
    {"telnet:", LineKind::Telnet},
    {"exec:", LineKind::Exec},
};

bool IsPortNumber(std::string_view text) {
  if (text.empty() || text.size() > 5) return false;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  int value = std::stoi(std::string(text));
  return value >= 1 && value <= kHighestPort;
}

// "HOST:PORT" or "[V6ADDRESS]:PORT" into host and service.
bool SplitHostPort(std::string_view text, LineName& name) {
  std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return false;
  std::string_view host = text.substr(0, colon);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
    host = host.substr(1, host.size() - 2);
  else if (host.find(':') != std::string_view::npos)
    return false;  // a bare IPv6 address
  if (host.empty() || !IsPortNumber(text.substr(colon + 1))) return false;
  name.Host = host;
  name.Service = text.substr(colon + 1);
  return true;
}

// A word of letters before the first colon, as "udp" of "udp:x".
bool HasFormWord(std::string_view text) {
  std::size_t colon = text.find(':');
  return colon != std::string_view::npos && colon > 0 &&
         std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

std::optional<LineName> ParseLineName(const std::string& name, std::string& error) {
  LineName result;
  for (const Form& form : kForms) {
    if (!name.starts_with(form.Prefix)) continue;
    result.Kind = form.Kind;
    std::string_view rest = std::string_view(name).substr(form.Prefix.size());
    if (form.Kind == LineKind::Exec) {
      if (rest.find_first_not_of(" \t") == std::string_view::npos) {
        error = "no command after exec:";
        return std::nullopt;
      }
      result.Path = rest;
      return result;
    }
    if (!SplitHostPort(rest, result)) {
      error = "not " + std::string(form.Prefix) + "HOST:PORT";
      return std::nullopt;
    }
    return result;
  }
  if (name.empty() || HasFormWord(name)) {
    error = "unknown line form";
    return std::nullopt;
  }
  result.Path = name;
  return result;
}

}  // namespace platform
