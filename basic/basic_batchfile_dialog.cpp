/*
 * Runs the shared file dialog loop for batch files and turns its result into an editor window or a
 * started batch. Erasing has no branch in the callback and is left to the loop.
 */
#include "basic/basic_batchfile_dialog.h"

#include "basic/basic_batch.h"
#include "core/program_state.h"
#include "editors/editor_windows.h"
#include "editors/file_dialog_captions.h"
#include "editors/program_file_dialogs.h"
#include "tv/commands.h"
#include "tv/file_dialog_commands.h"
#include "tv/file_path.h"

namespace {

constexpr std::uint16_t kOptions = fdxOpenButton | fdxOKButton | fdxEraseButton;  // 000Bh
constexpr std::uint8_t kHistoryId = 3;

}  // namespace

std::uint16_t BasicBatchfileDialog(TProgram& app) {
  // The Logfile dialog sets the same caption variables to other texts, so they are set again
  // before each run.
  OkCaption = "E~d~it   ";
  OpenCaption = "~S~tart  ";
  EraseCaption = "~E~rase  ";
  return RunFileDialogLoopFrom(SplitPath(Config.BatchName.Str()).Dir, ".SBT", "Batchfile", kOptions,
                               kHistoryId, [&app](std::uint16_t result, const std::string& name) {
                                 if (result == cmOK)
                                   NewFileEditorWindow(app, name);
                                 else if (result == cmFileOpen)
                                   BasicBatchStart(name);
                               });
}
