/*
 * Runs the file dialog on a pattern and shows it again after each erase request. A start name is
 * reduced to its directory, which becomes the pattern; the dialog gets that in a record and leaves
 * the chosen name in the same record.
 */
#include "editors/program_file_dialogs.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "editors/file_dialog_ex.h"
#include "platform/file_name.h"
#include "tv/file_path.h"
#include "tv/message_box.h"
#include "tv/program.h"

namespace {

using Record = std::array<unsigned char, kFileNameMax + 1>;

// Byte 0 holds the length and the text follows: "*.LOG" gives 5, then its five characters, then
// zeros.
Record ToRecord(const std::string& text) {
  Record rec{};
  std::size_t n = std::min<std::size_t>(text.size(), kFileNameMax);
  rec[0] = static_cast<unsigned char>(n);
  std::copy_n(text.begin(), n, rec.begin() + 1);
  return rec;
}

}  // namespace

std::string DialogStartDirectory(const std::string& name) {
  std::string dir = SplitPath(name).Dir;
  // The empty test must come first, as front() needs a character. '/' sorts below 'C' too, hence
  // its own exception.
  if (dir.empty() || (dir.front() < 'C' && dir.front() != '/')) return "";
  return dir;
}

std::string DialogPattern(const std::string& dir, const std::string& extension) {
  // The cut falls at the end, so an overlong directory costs the extension first.
  return (dir + "*" + extension).substr(0, kFileNameMax);
}

std::uint16_t RunFileDialogEx(const std::string& pattern, const std::string& title,
                              std::uint16_t options, std::uint8_t historyId, std::string& chosen) {
  chosen.clear();
  if (TProgram::Application == nullptr) return cmCancel;
  Record rec = ToRecord(pattern);
  std::uint16_t result = TProgram::Application->ExecuteDialog(
      new TFileDialogEx(pattern, title, "~F~ile name", options, historyId), rec.data());
  // An erase command also fills chosen, which the loop needs to know the file.
  if (result != cmCancel) chosen.assign(reinterpret_cast<const char*>(rec.data() + 1), rec[0]);
  return result;
}

bool ConfirmErase(const std::string& name) {
  if (MessageBox(CentredLines({name, "will be erased for ever!"}), mfConfirmation | mfOKCancel) !=
      cmOK)
    return false;
  std::remove(platform::DiskPath(name).c_str());
  return true;
}

std::uint16_t RunFileDialogLoop(const std::string& startName, const std::string& extension,
                                const std::string& title, std::uint16_t options,
                                std::uint8_t historyId,
                                const std::function<void(std::uint16_t, const std::string&)>& act) {
  return RunFileDialogLoopFrom(DialogStartDirectory(startName), extension, title, options,
                               historyId, act);
}

std::uint16_t RunFileDialogLoopFrom(
    std::string dir, const std::string& extension, const std::string& title, std::uint16_t options,
    std::uint8_t historyId, const std::function<void(std::uint16_t, const std::string&)>& act,
    const std::function<void(const std::string&)>& erase) {
  for (;;) {
    std::string chosen;
    std::uint16_t result =
        RunFileDialogEx(DialogPattern(dir, extension), title, options, historyId, chosen);
    // Cancel ends the loop here too, so act must expect cmCancel with an empty name.
    if (result != cmFileClear) {
      act(result, chosen);
      return result;
    }
    if (erase)
      erase(chosen);
    else
      ConfirmErase(chosen);
    // Taken over even when the operator declined the erase, and without the first-letter test of
    // DialogStartDirectory.
    dir = SplitPath(chosen).Dir;
  }
}
