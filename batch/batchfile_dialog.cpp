/*
 * Runs the file dialog for batches and acts on its result: a chosen file is either handed to the
 * batch interpreter, replacing a batch still in progress, or passed to the caller's editor
 * function. Other results start nothing.
 */
#include "batch/batchfile_dialog.h"

#include "batch/batch_interpreter.h"
#include "core/batch_state.h"
#include "core/program_state.h"
#include "editors/file_dialog_captions.h"
#include "editors/program_file_dialogs.h"
#include "platform/name_case.h"
#include "tv/commands.h"
#include "tv/file_dialog_commands.h"

namespace {

constexpr std::uint16_t kOptions = fdxOKButton | fdxOpenButton | fdxEraseButton;
constexpr std::uint8_t kHistoryId = 3;

void StartBatch(const std::string& name) {
  // The new batch replaces the one still running: its files close first.
  if (BatchState != kBatchIdle) BatchClose(false);
  // BatchOpen opens the file of BatchLevel and resets prompts and delays only at level 0.
  BatchLevel = 0;
  BatchOpen(name);
}

}  // namespace

std::uint16_t BatchfileDialog(void (*edit)(const std::string& name)) {
  OkCaption = "~S~tart  ";
  OpenCaption = "E~d~it   ";
  EraseCaption = "~E~rase";
  return RunFileDialogLoop(Config.BatchName.Str(), ".M*", "Batchfile", kOptions, kHistoryId,
                           [edit](std::uint16_t result, const std::string& name) {
                             // BatchOpen looks the name up in any case itself; the editor function
                             // gets it already looked up.
                             if (result == cmOK)
                               StartBatch(name);
                             else if (result == cmFileOpen)
                               edit(platform::ExistingNameAnyCase(name));
                           });
}
