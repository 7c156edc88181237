// The Directories dialog: the S12-Zentrix data directory and the Tavik
// directory, both with input history 101.
#pragma once
#include "tv/dialog.h"

class TDirectoriesDialog : public TDialog {
 public:
  TDirectoriesDialog();
};

// cmDirectories: shows the two directories of Config; OK stores what the
// operator left in the fields, anything else changes nothing. No check is
// made that the directories exist.
void RunDirectoriesDialog();
