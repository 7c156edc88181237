// TFileListEx: the program's file list: one column of the files matching the
// wildcard (no directories); reading it makes the dialog's directory list
// read too. The name field and info pane follow whichever list has the focus.
#pragma once
#include "tv/file_list.h"

class TFileListEx : public TFileList {
 public:
  TFileListEx(const TRect& bounds, TScrollBar* scrollBar);

  // Nothing on an empty list.
  void FocusItem(int item) override;
  // A double click first asks the dialog to record the name field in its
  // history.
  void HandleEvent(TEvent& event) override;
  // The dialog's directory list reads wildCard's directory first; then the
  // list holds the matching files; "Too many files." when not all fitted.
  void ReadDirectory(const std::string& wildCard) override;
};
