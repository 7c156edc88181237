#include "app/file_commands.h"

#include "app/console_app.h"
#include "batch/batchfile_dialog.h"
#include "core/commands.h"

bool DispatchFileCommand(TConsoleApp& app, std::uint16_t command) {
  switch (command) {
    case cmBatchfile:
      BatchfileDialog(app);
      return true;
    default:
      return false;
  }
}
