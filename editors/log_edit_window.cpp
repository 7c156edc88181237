/*
 * Keeps an editor window from saving over the active session log. A close of a changed text is
 * caught before the base window sees it and is passed on as a save-as, as a plain close or
 * cleared, while saves get their answer from ActiveLogSaveCheck.
 */
#include "editors/log_edit_window.h"

#include "core/active_log.h"
#include "tv/file_editor.h"
#include "tv/message_box.h"

namespace {

std::string ActiveLogMessage(const std::string& fileName) {
  return CentredLines({fileName, kActiveLogText, "Save under new filename?"});
}

// The close command addressed to this window (or to whichever is focused).
bool ClosesWindow(const TEvent& event, const TView* window) {
  return event.message.infoPtr == nullptr || event.message.infoPtr == window;
}

}  // namespace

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
      // The event stays cmClose, so the base handler closes a text that no longer counts as
      // changed.
      Editor->Modified = false;
      break;
    default:
      ClearEvent(event);
      break;
  }
}

void TLogEditWindow::HandleEvent(TEvent& event) {
  // ShowsActiveLog comes before Modified because it also rules out a null Editor.
  if (event.what == evCommand && event.message.command == cmClose && ClosesWindow(event, this) &&
      ShowsActiveLog() && Editor->Modified)
    GuardClose(event);
  TEditWindow::HandleEvent(event);
}
