// TFileInfoPane: the two lines under a file dialog's lists: the directory
// and wildcard being shown, and the name, size and date of the focused entry.
#pragma once
#include <string>

#include "tv/search_rec.h"
#include "tv/view.h"

class TFileInfoPane : public TView {
 public:
  explicit TFileInfoPane(const TRect& bounds);

  // Line 0: the dialog's directory and wildcard. Line 1, for a file:
  //   "Beta.LOG        1234  May  3, 1996   2:05pm"
  // and "Directory" in place of the size for a directory.
  void Draw() override;
  // Palette: 1 the text (the dialog's info-pane colour).
  const TPalette& GetPalette() const override;
  // Keeps the record of each cmFileFocused broadcast (none for an empty
  // list) and redraws.
  void HandleEvent(TEvent& event) override;

  TSearchRec FileBlock;
  bool HasFile = false;

 protected:
  // The dialog's directory expanded to a full path ("" without a dialog).
  std::string OwnerDirectory() const;
};

// "pm" style parts of a time: the hour on a 12-hour clock (0 shown as 12) and
// 'a' before noon, 'p' from noon on.
int Hour12(int hour);
char AmPm(int hour);
