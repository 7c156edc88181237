#include "app/file_commands.h"

#include "app/console_app.h"
#include "app/logfile_dialog.h"
#include "app/standard_boxes.h"
#include "batch/batchfile_dialog.h"
#include "core/batch_state.h"
#include "core/commands.h"
#include "core/program_state.h"
#include "core/user_keys_state.h"
#include "logging/log_file.h"
#include "reference/show_file.h"
#include "terminal/line_down_notice.h"
#include "terminal/term_device.h"
#include "terminal/term_window.h"
#include "tv/file_dialog_commands.h"
#include "userkeys/user_key_run.h"
#include "userkeys/userkeyfile_dialog.h"

namespace {

// A key's text runs only while no batch runs or waits, and the line is up:
// pressed while it is down, the key does nothing but say so.
void UserKey(std::size_t index) {
  if (BatchState != kBatchIdle)
    ShowUserKeysBusy();
  else if (!LineUp)
    TellLineDown();
  else
    RunUserKey(index);
}

// Null while there is no terminal window, so callers test the result.
TLogFile* Log(TConsoleApp& app) {
  return app.TermWindow != nullptr ? app.TermWindow->Device->Log.get() : nullptr;
}

void LoggingOff(TConsoleApp& app) {
  if (TLogFile* log = Log(app)) log->CloseLog();
  // Set even when there is no log to close, so that the status item shows logging as off.
  Config.LogMode = kLogModeOff;
}

// The dialog's choice opens the log: appending, anew, or the day's file.
void ChooseLog(TConsoleApp& app) {
  std::uint16_t result = LogfileDialog();
  TLogFile* log = Log(app);
  if (log == nullptr) return;
  if (result == cmOK)
    log->OpenLog(kLogAppend);
  else if (result == cmFileReplace)
    log->OpenLog(kLogAnew);
  else if (result == cmFileClear)
    log->OpenLog(kLogAutomatic);
}

}  // namespace

bool DispatchFileCommand(TConsoleApp& app, std::uint16_t command) {
  if (command >= cmUserKey1 && command < cmUserKey1 + kUserKeyCount) {
    UserKey(command - cmUserKey1);
    return true;
  }
  switch (command) {
    case cmLogfile:
      ChooseLog(app);
      break;
    case cmLoggingOff:
      LoggingOff(app);
      break;
    // The status item switches logging off, or on through the dialog.
    case cmLogStatus:
      if (Config.LogMode != kLogModeOff)
        LoggingOff(app);
      else
        ChooseLog(app);
      break;
    case cmBatchfile:
      BatchfileDialog(OpenFileForEdit);
      break;
    case cmUserKeyfile:
      UserKeyfileDialog(OpenFileForEdit);
      break;
    default:
      return false;
  }
  RefreshFlags |= kRefreshStatusLine;
  return true;
}
