/*
 * Feeds a plain text file to the terminal one line per step. A start opens the file and marks the
 * batch running, each step hands out the next line, and either the end of the file or an explicit
 * end closes it and marks the batch idle. The three calls share one static file object.
 */
#include "basic/basic_batch.h"

#include "basic/basic_edition.h"
#include "batch/batch_file.h"
#include "core/batch_state.h"
#include "core/program_state.h"
#include "tv/message_box.h"

namespace {

// The batch file that runs; only this module opens and closes it.
TBatchFile& RunningFile() {
  static TBatchFile file;
  return file;
}

void ShowReadError(const std::string& name) {
  MessageBox(CentredLines({"Error reading", name}), mfError | mfOKButton);
}

}  // namespace

bool BasicBatchStart(const std::string& name) {
  if (!RunningFile().Open(name)) {
    ShowReadError(name);
    return false;
  }
  Config.BatchName.Assign(name);
  BatchState = kBatchRunning;
  RefreshFlags |= kRefreshStatusLine;
  return true;
}

std::optional<std::string> BasicBatchStep() {
  TBatchFile& file = RunningFile();
  // An empty file ends the batch here on its first step, without a line being sent.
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
