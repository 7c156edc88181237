#include "editors/rescue_files.h"

#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/file_name.h"
#include "platform/file_write.h"
#include "tv/edit_window.h"
#include "tv/file_editor.h"
#include "tv/group.h"

namespace {

constexpr char kUntitled[] = "UNTITLED";
constexpr char kRescueExt[] = ".SAV";
// The last place tried: a directory every user may write in.
constexpr char kTempDir[] = "/tmp";
// Numbers tried after the plain name before a place counts as full.
constexpr int kMaxNumber = 99;
// A text may hold anything, a password among it.
constexpr unsigned kOwnerOnly = 0600;

std::string BareName(const std::string& fileName) {
  std::size_t slash = fileName.find_last_of('/');
  return slash == std::string::npos ? fileName : fileName.substr(slash + 1);
}

// The name bare would have in dir: dir "" is the working directory.
std::string InDir(const std::string& dir, const std::string& bare) {
  if (dir.empty()) return bare;
  return dir.back() == '/' ? dir + bare : dir + "/" + bare;
}

// The names whose rescue names are tried, in order: the file itself (for
// an untitled text, UNTITLED in the working directory), then its bare name in
// each fallback directory, each name once.
std::vector<std::string> RescueBases(const std::string& fileName,
                                     const std::vector<std::string>& fallbackDirs) {
  std::vector<std::string> bases{fileName.empty() ? std::string(kUntitled) : fileName};
  std::string bare = BareName(bases.front());
  for (const std::string& dir : fallbackDirs) {
    std::string base = InDir(dir, bare);
    bool tried = false;
    for (const std::string& b : bases) tried = tried || b == base;
    if (!tried) bases.push_back(base);
  }
  return bases;
}

// Tries the plain rescue name of base and its numbered ones, each in the
// disk's form; the name written, in that form, or "". Creating a new
// file (O_EXCL) refuses any name that exists, a symbolic link among them, so
// no file is written over and no link is followed.
std::string WriteFirstFree(const std::string& base, std::span<const std::uint8_t> bytes) {
  for (int number = 0; number <= kMaxNumber; ++number) {
    std::string name = platform::DiskPath(RescueFileName(base, number));
    switch (platform::WriteNewFile(name, bytes, kOwnerOnly)) {
      case platform::NewFileResult::Created:
        return name;
      case platform::NewFileResult::Taken:
        continue;
      case platform::NewFileResult::Failed:
        return {};
    }
  }
  return {};
}

std::string Printable(std::string text) {
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return text;
}

}  // namespace

std::string RescueFileName(const std::string& fileName, int number) {
  std::string name = fileName.empty() ? std::string(kUntitled) : fileName;
  if (number > 0) name += "." + std::to_string(number);
  return name + kRescueExt;
}

std::vector<std::string> RescueFallbackDirs() {
  std::vector<std::string> dirs{""};
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') dirs.emplace_back(home);
  dirs.emplace_back(kTempDir);
  return dirs;
}

std::string WriteRescueFile(const std::string& fileName, std::string_view text,
                            const std::vector<std::string>& fallbackDirs) {
  std::string disk = DiskText(text);
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(disk.data()),
                                      disk.size());
  for (const std::string& base : RescueBases(fileName, fallbackDirs)) {
    std::string written = WriteFirstFree(base, bytes);
    if (!written.empty()) return written;
  }
  return {};
}

std::vector<TRescue> RescueModifiedEditors(const TGroup& desktop,
                                           const std::vector<std::string>& fallbackDirs) {
  std::vector<TRescue> rescues;
  desktop.ForEach([&](TView* view) {
    auto* window = dynamic_cast<TEditWindow*>(view);
    TFileEditor* editor = window != nullptr ? window->Editor : nullptr;
    if (editor == nullptr || !editor->Modified || editor->IsClipboard()) return;
    rescues.push_back(
        {editor->FileName, WriteRescueFile(editor->FileName, editor->GetText(), fallbackDirs)});
  });
  return rescues;
}

std::string RescueNote(const TRescue& rescue) {
  std::string what = rescue.FileName.empty()
                         ? "unsaved untitled text"
                         : "unsaved text of " + platform::DiskPath(rescue.FileName);
  if (rescue.Written.empty()) return Printable(what + " lost: no rescue file could be written");
  return Printable(what + " rescued in " + rescue.Written);
}
