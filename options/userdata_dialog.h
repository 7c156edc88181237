// The S12-Userdata dialog: a user ID (asked for, never kept) and the MMC
// password, typed behind asterisks.
#pragma once
#include "tv/dialog.h"

class TUserdataDialog : public TDialog {
 public:
  TUserdataDialog();
};

// cmUserdata: both fields start empty, so the stored password is never
// shown; OK makes the password field the MMC password, an empty field
// clearing it; a password makes the process no longer dumpable
// (platform/secret_guard.h). Anything else changes nothing.
void RunUserdataDialog();
