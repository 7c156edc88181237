/*
 * Runs the shared file dialog loop with its own captions and a callback that either switches the
 * key file or passes the name to the caller's function.
 */
#include "userkeys/userkeyfile_dialog.h"

#include "core/program_state.h"
#include "editors/file_dialog_captions.h"
#include "editors/program_file_dialogs.h"
#include "tv/commands.h"
#include "tv/file_dialog_commands.h"
#include "userkeys/user_key_file.h"

namespace {

constexpr std::uint16_t kOptions = fdxOKButton | fdxOpenButton | fdxEraseButton;
constexpr std::uint8_t kHistoryId = 3;

}  // namespace

std::uint16_t UserKeyfileDialog(void (*edit)(const std::string& name)) {
  // Captions and results cross over: the button reading Open gives cmOK, the one reading Edit
  // gives cmFileOpen.
  OkCaption = "~O~pen  ";
  OpenCaption = "E~d~it   ";
  EraseCaption = "~E~rase";
  return RunFileDialogLoop(Config.KeyFileName.Str(), ".KEY", "UserKeyfile", kOptions, kHistoryId,
                           [edit](std::uint16_t result, const std::string& name) {
                             if (result == cmOK) {
                               // The name must be stored first, because LoadUserKeys opens
                               // whatever Config.KeyFileName holds.
                               Config.KeyFileName.Assign(name);
                               LoadUserKeys();
                               RefreshFlags |= kRefreshMenuBar | kRefreshStatusLine;
                             } else if (result == cmFileOpen) {
                               edit(name);
                             }
                           });
}
