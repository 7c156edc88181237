/*
 * Offers the log files in the shared file dialog loop and acts on the button chosen: an editor
 * window, or a new log name followed by opening the log in the matching mode. Erasing goes through
 * a separate handler that turns down the active log before any confirmation is asked.
 */
#include "basic/basic_logfile_dialog.h"

#include "core/program_state.h"
#include "editors/editor_windows.h"
#include "editors/file_dialog_captions.h"
#include "editors/log_edit_window.h"
#include "editors/program_file_dialogs.h"
#include "logging/log_file.h"
#include "tv/commands.h"
#include "tv/file_dialog_commands.h"
#include "tv/file_path.h"
#include "tv/message_box.h"

namespace {

constexpr std::uint16_t kOptions =
    fdxOpenButton | fdxOKButton | fdxReplaceButton | fdxEraseButton;  // 000Fh
constexpr std::uint8_t kHistoryId = 1;

}  // namespace

bool EraseLogfile(const std::string& name) {
  if (!IsActiveLog(name)) return ConfirmErase(name);
  MessageBox(CentredLines({name, "is active Logfile and", "cannot be erased!"}),
             mfError | mfOKButton);
  return false;
}

std::uint16_t BasicLogfileDialog(TProgram& app, TLogFile* log) {
  OkCaption = "E~d~it   ";
  OpenCaption = "~A~ppend";
  ReplaceCaption = "~R~eplace";
  EraseCaption = "~E~rase  ";
  auto act = [&app, log](std::uint16_t result, const std::string& name) {
    if (result == cmOK) {
      NewFileEditorWindow(app, name);
    } else if (result == cmFileOpen || result == cmFileReplace) {
      // OpenLog is passed only the mode, not the name, so LogName has to hold the choice before
      // the call.
      Config.LogName.Assign(name);
      if (log != nullptr) log->OpenLog(result == cmFileOpen ? kLogAppend : kLogAnew);
    }
  };
  // The starting directory is taken from LogName before act can change it. The erase handler drops
  // the result of EraseLogfile, so the loop is not told whether the file was erased or refused.
  return RunFileDialogLoopFrom(SplitPath(Config.LogName.Str()).Dir, ".LOG", "Logfile", kOptions,
                               kHistoryId, act,
                               [](const std::string& name) { EraseLogfile(name); });
}
