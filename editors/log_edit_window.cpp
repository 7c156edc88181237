/*
 * Window closes and saves onto the log are both tested by IsActiveLog and put the same message to
 * the user. HandleEvent acts before TEditWindow sees a close: GuardClose alters the event or the
 * Modified flag, then the inherited handler runs in either case. ActiveLogSaveCheck changes
 * nothing itself and only turns the answer into a TSaveCheck.
 */
#include "editors/log_edit_window.h"

#include <filesystem>

#include "core/edition.h"
#include "core/program_state.h"
#include "platform/file_name.h"
#include "tv/file_editor.h"
#include "tv/message_box.h"

namespace {

std::string ActiveLogMessage(const std::string& fileName) {
  return CentredLines({fileName, "is active Logfile and read only!", "Save under new filename?"});
}

// The close command addressed to this window (or to whichever is focused).
bool ClosesWindow(const TEvent& event, const TView* window) {
  return event.message.infoPtr == nullptr || event.message.infoPtr == window;
}

}  // namespace

bool IsActiveLog(const std::string& name) {
  const std::string& logName = Config.LogName.Str();
  // The basic build protects its log's name whether or not the log is open.
  bool protecting = Config.LogMode != 0 || IsBasicEdition();
  if (!protecting || name.empty() || logName.empty()) return false;
  if (name == logName) return true;
  std::error_code ec;
  // Matches a link or another spelling of the path. With ec a missing file gives false instead of
  // an exception.
  return std::filesystem::equivalent(platform::DiskPath(name), platform::DiskPath(logName), ec);
}

bool TLogEditWindow::ShowsActiveLog() const {
  return Editor != nullptr && IsActiveLog(Editor->FileName);
}

TSaveCheck ActiveLogSaveCheck(const std::string& name) {
  if (!IsActiveLog(name)) return TSaveCheck::Write;
  return MessageBox(ActiveLogMessage(name), mfWarning | mfOKCancel) == cmOK ? TSaveCheck::AskName
                                                                            : TSaveCheck::Cancel;
}

void TLogEditWindow::GuardClose(TEvent& event) {
  switch (MessageBox(ActiveLogMessage(Editor->FileName), mfWarning | mfYesNoCancel)) {
    case cmYes:
      event.message.command = cmSaveAs;
      break;
    case cmNo:
      Editor->Modified = false;
      break;
    default:
      // Once cleared, the event no longer reaches the inherited handler as a close.
      ClearEvent(event);
      break;
  }
}

void TLogEditWindow::HandleEvent(TEvent& event) {
  // ShowsActiveLog stands before Editor->Modified because it also rules out a null Editor.
  if (event.what == evCommand && event.message.command == cmClose && ClosesWindow(event, this) &&
      ShowsActiveLog() && Editor->Modified)
    GuardClose(event);
  TEditWindow::HandleEvent(event);
}
