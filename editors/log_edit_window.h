// TLogEditWindow: the editor window on a file from disk. While its file is
// the active session log it will not save over it: save asks for a new name,
// and closing a changed window asks whether to save under a new name.
#pragma once
#include <string>

#include "tv/edit_window.h"

class TLogEditWindow : public TEditWindow {
 public:
  using TEditWindow::TEditWindow;

  // While the editor's file is the active log: cmSave asks (OK, Cancel) and
  // becomes cmSaveAs or nothing; cmClose of a modified text asks (Yes, No,
  // Cancel): Yes becomes cmSaveAs, No drops the changes and closes without
  // the editor's own question, Cancel keeps the window. Then the editor
  // window's handling.
  void HandleEvent(TEvent& event) override;

 private:
  bool ShowsActiveLog() const;
  void GuardSave(TEvent& event);
  void GuardClose(TEvent& event);
};

// True while logging is on and name is the log file: the same text, or
// another name of the same existing file.
bool IsActiveLog(const std::string& name);
