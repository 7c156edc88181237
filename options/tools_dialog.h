// The Tools dialog: name and file of the ten tools of the Tools menu, the
// file inputs with input history 120.
#pragma once
#include "tv/dialog.h"

class TToolsDialog : public TDialog {
 public:
  TToolsDialog();
};

// cmToolsSetup: shows Config.Tools; OK stores the fields, anything else
// changes nothing. Whatever the result, every tool name loses its blanks at
// both ends (a name of blanks only leaves its tool out of the menu, its
// file kept) and the menu bar and status line are rebuilt.
void RunToolsDialog();
