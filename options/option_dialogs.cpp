#include "options/option_dialogs.h"

#include "core/commands.h"
#include "options/directories_dialog.h"
#include "options/tools_dialog.h"
#include "options/userdata_dialog.h"

bool RunOptionDialog(std::uint16_t command) {
  switch (command) {
    case cmDirectories:
      RunDirectoriesDialog();
      return true;
    case cmUserdata:
      RunUserdataDialog();
      return true;
    case cmToolsSetup:
      RunToolsDialog();
      return true;
    default:
      return false;
  }
}
