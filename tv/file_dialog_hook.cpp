/*
 * Lets an editor ask for a file name: it packs fileName into the dialog's record, runs the dialog
 * and copies the accepted name back. Cancel, or having no application, leaves fileName as it was.
 */
#include "tv/file_dialog_hook.h"

#include <algorithm>
#include <array>

#include "tv/file_dialog.h"
#include "tv/program.h"

std::uint16_t FileDialogEditorHook(const std::string& title, std::string& fileName) {
  if (TProgram::Application == nullptr) return cmCancel;
  std::array<unsigned char, kFileNameMax + 1> rec{};
  std::size_t n = std::min<std::size_t>(fileName.size(), kFileNameMax);
  rec[0] = static_cast<unsigned char>(n);
  std::copy_n(fileName.begin(), n, rec.begin() + 1);
  std::uint16_t result = TProgram::Application->ExecuteDialog(
      new TFileDialog("*.*", title, "~N~ame", fdOKButton, 0), rec.data());
  if (result != cmCancel) fileName.assign(reinterpret_cast<const char*>(rec.data() + 1), rec[0]);
  return result;
}
