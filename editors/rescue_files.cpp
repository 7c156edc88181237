/*
 * Saves the unsaved texts of a desktop's editors into new files. RescueModifiedEditors picks the
 * windows, WriteRescueFile converts each text once and tries up to two places, and WriteFirstFree
 * goes through the numbered names in a place. An empty string reports failure between them, and a
 * text that could not be written is missing from the returned names.
 */
#include "editors/rescue_files.h"

#include <cstdint>
#include <span>

#include "platform/file_write.h"
#include "tv/edit_window.h"
#include "tv/file_editor.h"
#include "tv/group.h"

namespace {

constexpr char kUntitled[] = "UNTITLED";
constexpr char kRescueExt[] = ".SAV";
// Numbers tried after the plain name before a place counts as full.
constexpr int kMaxNumber = 99;
// A text may hold anything, a password among it.
constexpr unsigned kOwnerOnly = 0600;

std::string BareName(const std::string& fileName) {
  std::size_t slash = fileName.find_last_of('/');
  return slash == std::string::npos ? fileName : fileName.substr(slash + 1);
}

// Tries the plain rescue name of fileName and its numbered ones.
std::string WriteFirstFree(const std::string& fileName, std::span<const std::uint8_t> bytes) {
  // Number 0 is the plain name, so up to 100 names are tried: X.SAV, X.1.SAV and on to X.99.SAV.
  for (int number = 0; number <= kMaxNumber; ++number) {
    std::string name = RescueFileName(fileName, number);
    switch (platform::WriteNewFile(name, bytes, kOwnerOnly)) {
      case platform::NewFileResult::Created: return name;
      case platform::NewFileResult::Taken: continue;
      // Only a taken name is worth another number; this ends the search and leaves the caller its
      // second place.
      case platform::NewFileResult::Failed: return {};
    }
  }
  return {};
}

}  // namespace

std::string RescueFileName(const std::string& fileName, int number) {
  std::string name = fileName.empty() ? std::string(kUntitled) : fileName;
  if (number > 0) name += "." + std::to_string(number);
  return name + kRescueExt;
}

std::string WriteRescueFile(const std::string& fileName, std::string_view text) {
  std::string disk = DiskText(text);
  // The span only points into disk, which must outlive both attempts.
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(disk.data()), disk.size());
  std::string written = WriteFirstFree(fileName, bytes);
  std::string bare = BareName(fileName);
  // Without a slash the bare name equals fileName, and a second try would repeat the same names.
  if (written.empty() && bare != fileName) written = WriteFirstFree(bare, bytes);
  return written;
}

std::vector<std::string> RescueModifiedEditors(const TGroup& desktop) {
  std::vector<std::string> written;
  desktop.ForEach([&written](TView* view) {
    auto* window = dynamic_cast<TEditWindow*>(view);
    TFileEditor* editor = window != nullptr ? window->Editor : nullptr;
    if (editor == nullptr || !editor->Modified || editor->IsClipboard()) return;
    std::string name = WriteRescueFile(editor->FileName, editor->GetText());
    if (!name.empty()) written.push_back(name);
  });
  return written;
}
