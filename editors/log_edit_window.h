// TLogEditWindow: the editor window on a file from disk. While its file is
// the active session log it will not save over it: save asks for a new name,
// and closing a changed window asks whether to save under a new name. No
// editor writes onto the active log, by any path (ActiveLogSaveCheck).
#pragma once
#include <string>

#include "core/active_log.h"
#include "tv/edit_window.h"
#include "tv/file_editor.h"

class TLogEditWindow : public TEditWindow {
 public:
  using TEditWindow::TEditWindow;

  // While the editor's file is the active log, cmClose of a modified text
  // asks (Yes, No, Cancel): Yes becomes cmSaveAs, No drops the changes and
  // closes without the editor's own question, Cancel keeps the window. Then
  // the editor window's handling (a save meets ActiveLogSaveCheck).
  void HandleEvent(TEvent& event) override;

 private:
  bool ShowsActiveLog() const;
  void GuardClose(TEvent& event);
};

// TFileEditor::SaveCheck of the console: a save onto the active log (a
// window's own save, Save as onto its name, the question at the end of the
// program, Save all) asks with OK and Cancel: the name, "is active Logfile
// and read only!", "Save under new filename?". OK asks for another name,
// Cancel saves nothing. Any other name is written.
TSaveCheck ActiveLogSaveCheck(const std::string& name);
