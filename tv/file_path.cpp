/*
 * Splits paths, makes them absolute and matches names against wildcards. It works on the text
 * alone, so symbolic links are not followed; only the one-argument FExpand asks the system, for
 * the current directory. FExpand joins base and path through WithSlash, and WildMatch puts the DOS
 * rule for ".*" on top of Match.
 */
#include "tv/file_path.h"

#include <vector>

#include "platform/directory.h"

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The classic greedy match with one step back to the last "*": at most
// pattern length x name length steps, whatever the pattern.
bool Match(std::string_view p, std::string_view s) {
  std::size_t pi = 0, si = 0, star = std::string_view::npos, resume = 0;
  while (si < s.size()) {
    if (pi < p.size() && p[pi] == '*') {
      // The star first takes no characters; star and resume remember where to come back to when
      // that proves too few.
      star = pi++;
      resume = si;
    } else if (pi < p.size() && (p[pi] == '?' || Lower(p[pi]) == Lower(s[si]))) {
      ++pi;
      ++si;
    } else if (star != std::string_view::npos) {
      // The last star takes one character more and matching restarts behind it. With "*ab" on
      // "aab", "b" fails against the second "a", resume goes from 0 to 1, and "ab" then fits.
      pi = star + 1;
      si = ++resume;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

}  // namespace

TPathParts SplitPath(std::string_view path) {
  std::size_t slash = path.rfind('/');
  std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  std::string_view file = path.substr(nameStart);
  std::size_t dot = file.rfind('.');
  // The last dot of ".." is at index 1, so the test for a leading dot misses it and it needs its
  // own. "a.tar.gz" splits into "a.tar" and ".gz".
  if (dot == std::string_view::npos || dot == 0 || file == "..") dot = file.size();
  return {std::string(path.substr(0, nameStart)), std::string(file.substr(0, dot)),
          std::string(file.substr(dot))};
}

std::string FExpand(std::string_view path, std::string_view base) {
  std::string full =
      !path.empty() && path[0] == '/' ? std::string(path) : WithSlash(base) + std::string(path);
  // The parts are views into full, which must stay unchanged until out is built.
  std::vector<std::string_view> parts;
  std::string_view rest = full;
  while (!rest.empty()) {
    std::size_t slash = rest.find('/');
    std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // A ".." at the root is dropped: "/../a" gives "/a".
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string out;
  for (std::string_view part : parts) (out += '/') += part;
  // A final "." or ".." names a directory, so it leaves a slash too: "/a/b/.." gives "/a/".
  // WithSlash returns at least "/", so full is not empty and back() is valid.
  bool trailing = full.back() == '/' || full.ends_with("/.") || full.ends_with("/..");
  if (out.empty() || trailing) out += '/';
  return out;
}

std::string FExpand(std::string_view path) { return FExpand(path, platform::CurrentDirectory()); }

std::string WithSlash(std::string_view dir) {
  std::string out(dir);
  while (out.size() > 1 && out.back() == '/' && out[out.size() - 2] == '/') out.pop_back();
  if (out.empty() || out.back() != '/') out += '/';
  return out;
}

bool IsWild(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

bool WildMatch(std::string_view pattern, std::string_view name) {
  if (Match(pattern, name)) return true;
  // "NAME.*" also takes "NAME" itself, as DOS did.
  return pattern.ends_with(".*") && name.find('.') == std::string_view::npos &&
         Match(pattern.substr(0, pattern.size() - 2), name);
}
