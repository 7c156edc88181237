#include "platform/file_name.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace platform {
namespace {

bool IsAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The CP437 bytes of a UTF-8 name, when every character beyond ASCII has a
// CP437 byte beyond ASCII (the display glyphs of control characters do not
// count: a name must not turn into control bytes). Malformed UTF-8 is left
// to the caller's check that the result converts back to the same bytes.
std::optional<std::string> Cp437Of(std::string_view utf8) {
  std::string out;
  Utf8Decoder decoder;
  for (char byte : utf8) {
    char32_t ch = 0;
    if (!decoder.Feed(static_cast<std::uint8_t>(byte), ch)) continue;
    if (ch < 0x80) {
      out += static_cast<char>(ch);
      continue;
    }
    int cp = UnicodeToCp437(ch);
    if (cp < 0x80) return std::nullopt;
    out += static_cast<char>(cp);
  }
  return out;
}

std::string ProgramComponent(std::string_view disk) {
  if (IsAscii(disk)) return std::string(disk);
  std::optional<std::string> cp437 = Cp437Of(disk);
  // Only a conversion that gives back the very bytes keeps every name apart
  // (look-alikes such as the Greek beta would come back as another letter).
  if (cp437 && Utf8Name(*cp437) == disk) return *cp437;
  return std::string(disk);
}

bool Exists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

// The disk's name of one component below the disk path prefix. The bytes
// themselves are tried too when their UTF-8 form does not exist: a name kept
// in its own bytes, or a name stored in a settings or history file in the
// disk's bytes by an earlier build.
std::string DiskComponent(const std::string& prefix, std::string_view program) {
  if (IsAscii(program)) return std::string(program);
  std::string utf8 = Utf8Name(program);
  if (Exists(prefix + utf8) || !Exists(prefix + std::string(program))) return utf8;
  return std::string(program);
}

// Converts path component by component with convert(prefix, component),
// where prefix is the converted path so far.
template <class Convert>
std::string ByComponent(std::string_view path, Convert convert) {
  std::string out;
  while (true) {
    std::size_t slash = path.find('/');
    out += convert(out, path.substr(0, slash));
    if (slash == std::string_view::npos) return out;
    out += '/';
    path.remove_prefix(slash + 1);
  }
}

}  // namespace

std::string ProgramName(std::string_view diskName) {
  return ByComponent(diskName,
                     [](const std::string&, std::string_view c) { return ProgramComponent(c); });
}

std::string Utf8Name(std::string_view programName) {
  std::string out;
  for (char c : programName) {
    auto byte = static_cast<std::uint8_t>(c);
    if (byte < 0x80)
      out += c;
    else
      AppendUtf8(out, Cp437ToUnicode(byte));
  }
  return out;
}

std::string DiskPath(std::string_view programPath) {
  if (IsAscii(programPath)) return std::string(programPath);
  return ByComponent(programPath, DiskComponent);
}

}  // namespace platform
