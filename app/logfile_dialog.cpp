#include "app/logfile_dialog.h"

#include "core/program_state.h"
#include "editors/file_dialog_captions.h"
#include "editors/program_file_dialogs.h"
#include "reference/show_file.h"
#include "tv/commands.h"
#include "tv/file_dialog_commands.h"

namespace {

constexpr std::uint16_t kOptions = fdxOKButton | fdxOpenButton | fdxReplaceButton | fdxEraseButton;
constexpr std::uint8_t kHistoryId = 2;

}  // namespace

std::uint16_t LogfileDialog() {
  OkCaption = "~A~ppend";
  OpenCaption = "E~d~it   ";
  EraseCaption = "Auto~l~og";
  std::string chosen;
  std::uint16_t result =
      RunFileDialogEx(DialogPattern(DialogStartDirectory(Config.LogName.Str()), ".LOG"), "Logfile",
                      kOptions, kHistoryId, chosen);
  if (result == cmOK || result == cmFileReplace || result == cmFileClear)
    Config.LogName.Assign(chosen);
  else if (result == cmFileOpen)
    OpenFileForEdit(chosen);
  RefreshFlags |= kRefreshStatusLine;
  return result;
}
