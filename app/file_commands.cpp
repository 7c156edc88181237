#include "app/file_commands.h"

#include "app/console_app.h"
#include "app/standard_boxes.h"
#include "batch/batchfile_dialog.h"
#include "core/batch_state.h"
#include "core/commands.h"
#include "core/user_keys_state.h"
#include "userkeys/user_key_run.h"
#include "userkeys/userkeyfile_dialog.h"

namespace {

// A key's text runs only while no batch runs or waits.
void UserKey(std::size_t index) {
  if (BatchState != kBatchIdle) ShowUserKeysBusy();
  else RunUserKey(index);
}

}  // namespace

bool DispatchFileCommand(TConsoleApp& app, std::uint16_t command) {
  if (command >= cmUserKey1 && command < cmUserKey1 + kUserKeyCount) {
    UserKey(command - cmUserKey1);
    return true;
  }
  switch (command) {
    case cmBatchfile:
      BatchfileDialog(app);
      return true;
    case cmUserKeyfile:
      UserKeyfileDialog(app);
      return true;
    default:
      return false;
  }
}
