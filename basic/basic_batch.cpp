/*
 * Feeds a batch file to the caller one line at a time from a single file object kept for the whole
 * run. Starting opens it and marks the batch as running, a step returns one line, and the end of
 * the file or an explicit end closes it and sets the batch idle. The application follows all this
 * through the shared BatchState, BatchReady and RefreshFlags.
 */
#include "basic/basic_batch.h"

#include "basic/basic_edition.h"
#include "batch/batch_file.h"
#include "core/active_log.h"
#include "core/batch_state.h"
#include "core/program_state.h"
#include "platform/name_case.h"
#include "tv/message_box.h"

namespace {

// The batch file that runs; only this module opens and closes it.
TBatchFile& RunningFile() {
  // Created at the first call and shared by later ones, so the reading position carries over from
  // step to step.
  static TBatchFile file;
  return file;
}

void ShowReadError(const std::string& name) {
  MessageBox(CentredLines({"Error reading", name}), mfError | mfOKButton);
}

}  // namespace

bool BasicBatchStart(const std::string& name) {
  std::string found = platform::ExistingNameAnyCase(name);
  // Every logged line would be sent back, its reply logged and read again.
  if (IsActiveLog(found)) {
    MessageBox(CentredLines({found, kActiveLogText}), mfWarning | mfOKButton);
    return false;
  }
  if (!RunningFile().Open(found)) {
    ShowReadError(name);
    return false;
  }
  Config.BatchName.Assign(found);
  BatchState = kBatchRunning;
  RefreshFlags |= kRefreshStatusLine;
  return true;
}

std::optional<std::string> BasicBatchStep() {
  TBatchFile& file = RunningFile();
  // Tested before reading, so the batch goes idle one step after its last line was returned, not
  // together with it.
  if (file.AtEnd()) {
    file.Close();
    BatchState = kBatchIdle;
    if (HasBatchPause()) RefreshFlags |= kRefreshStatusLine;
    return std::nullopt;
  }
  std::string line;
  if (!file.ReadLine(line)) {
    BatchReady = false;
    ShowReadError(Config.BatchName.Str());
    return std::nullopt;
  }
  return line;
}

void BasicBatchEnd() {
  RunningFile().Close();
  BatchState = kBatchIdle;
  RefreshFlags |= kRefreshStatusLine;
}
