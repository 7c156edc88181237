#include "batch/batch_interpreter.h"

#include <algorithm>

#include "batch/control_line.h"
#include "core/active_log.h"
#include "core/batch_state.h"
#include "core/commands.h"
#include "core/link_mode.h"
#include "core/program_state.h"
#include "core/send_line.h"
#include "core/time_of_day.h"
#include "platform/name_case.h"
#include "tv/message_box.h"

namespace {

constexpr std::uint16_t kDefaultPromptDelay = 100;  // one second
constexpr std::size_t kNameMax = 79;
constexpr std::size_t kPromptMax = 40;

void ShowBox(const std::string& text, std::uint16_t kind) {
  if (BatchErrorBox != nullptr)
    BatchErrorBox(text);
  else
    MessageBox(text, kind | mfOKButton);
}

// The active log read as a batch would send every logged line back to the
// exchange, log its reply and read that again: the batch ends instead.
void RefuseActiveLog(const std::string& name) {
  BatchClose(false);
  ShowBox(CentredLines({name.substr(0, kNameMax), kActiveLogText}), mfWarning);
}

bool AnyPrompt() {
  return std::any_of(Prompts.begin(), Prompts.end(), [](const auto& p) { return p.Length() != 0; });
}

// The slot of a PDELAYn or PROMPTn word: 0 for the bare word, else its
// seventh character as a digit (may lie outside 0..4).
int PromptSlot(const std::string& word) {
  // The caller's prefix test guarantees six characters, so word[6] exists here. PROMPT12 gives
  // slot 1; what follows the digit is not read.
  return word.size() == 6 ? 0 : static_cast<unsigned char>(word[6]) - '0';
}

void StartWait(const std::string& argument, const platform::TimeOfDay& now) {
  // A negative WAIT counts as none: its end would otherwise lie up to a day ahead.
  long long seconds = std::clamp<long long>(ControlNumber(argument), 0, kWaitMax);
  auto end = static_cast<std::int32_t>((SecondsOfDay(now) + seconds) % kSecondsPerDay);
  // 0 means no WAIT: one that ends at midnight ends a second after it.
  WaitEnd = end == 0 && seconds > 0 ? 1 : end;
  // Shown from the start, not from the countdown's next step.
  WaitLeft = seconds;
  RefreshFlags |= kRefreshStatusLine;
}

void CallFile(const TControlLine& line) {
  // Levels run from 0 to 8, so this test keeps the increment below inside the nine entries of
  // BatchFiles.
  if (BatchLevel >= kBatchLevelMax) {
    BatchError(line.ArgumentAsWritten, true);
    return;
  }
  // Raised before the open because BatchOpen uses the slot of BatchLevel. The calling file stays
  // open in its own slot and goes on after the CALL line once this one closes.
  ++BatchLevel;
  BatchOpen(line.ArgumentAsWritten);
}

void Pending(std::string line) {
  BatchLine = std::move(line);
  LinePending = true;
}

void RunControlLine(const std::string& text, const platform::TimeOfDay& now) {
  TControlLine line = ParseControlLine(text);
  const std::string& word = line.Word;
  if (word == "MM") {
    Pending(Config.LinkMode != kLinkMmc ? "MM" : std::string(1, kBreakMarker));
    // Sending the line made pending above lowers this to 1, so the watch outlasts that send and
    // runs out with the next one.
    PasswordWatch = 2;
    PasswordPos = 1;
  } else if (word == "BREAK") {
    Pending(std::string(1, kBreakMarker));
  } else if (word == "CALL") {
    CallFile(line);
  } else if (word.starts_with("PDELAY") || word.starts_with("PROMPT")) {
    int slot = PromptSlot(word);
    // PROMPT9 or PROMPTX names no slot; the line is then used up without effect.
    if (slot < 0 || slot >= static_cast<int>(kPromptSlots)) return;
    auto n = static_cast<std::size_t>(slot);
    if (word.starts_with("PDELAY"))
      PromptDelays[n] = static_cast<std::uint16_t>(ControlNumber(line.Argument) & 0xFFFF);
    else
      Prompts[n].Assign(line.Argument.substr(0, kPromptMax));
  } else if (word == "WAIT") {
    StartWait(line.Argument, now);
  }
}

void ReadNextLine(const platform::TimeOfDay& now) {
  TBatchFile& file = BatchFiles[BatchLevel];
  if (file.AtEnd()) {
    BatchClose(true);
    return;
  }
  std::string line;
  if (!file.ReadLine(line)) {
    BatchError(Config.BatchName.Str(), true);
    return;
  }
  if (line.empty() || line.front() != '!')
    Pending(std::move(line));
  else
    RunControlLine(line, now);
}

std::uint16_t SendPending() {
  LinePending = false;
  std::uint16_t command;
  if (!BatchLine.empty() && BatchLine.front() == kBreakMarker) {
    command = cmBreak;
  } else {
    if (PasswordSeen) {
      command = cmSendPassword;
      LinePending = true;
    } else {
      SetSendLine(BatchLine);
      command = cmSendBatchLine;
    }
    if (AnyPrompt()) EtxReady = false;
  }
  // One reply releases one line: a prompt already received belongs to the
  // reply this line answers, not to the line's own.
  PromptMatched = false;
  BatchReady = false;
  PasswordSeen = false;
  if (PasswordWatch > 0) --PasswordWatch;
  return command;
}

}  // namespace

void BatchOpen(const std::string& name) {
  PasswordSeen = false;
  PasswordWatch = 0;
  WaitEnd = 0;
  std::string found = platform::ExistingNameAnyCase(name);
  if (IsActiveLog(found)) {
    RefuseActiveLog(found);
    return;
  }
  if (!BatchFiles[BatchLevel].Open(found)) {
    BatchError(name, true);
    return;
  }
  Config.BatchName.Assign(found.substr(0, kNameMax));
  BatchState = kBatchRunning;
  LinePending = false;
  if (BatchLevel == 0) {
    for (auto& prompt : Prompts) prompt.Assign("");
    PromptDelays.fill(kDefaultPromptDelay);
    EtxReady = true;
    if (Config.LinkMode != kLinkMmc) BatchReady = true;
  }
  RefreshFlags |= kRefreshStatusLine;
}

void BatchClose(bool oneLevel) {
  WaitEnd = 0;
  LinePending = false;
  RefreshFlags |= kRefreshStatusLine;
  do {
    BatchFiles[BatchLevel].Close();
    if (BatchLevel == 0)
      BatchState = kBatchIdle;
    else
      --BatchLevel;
  } while (BatchState != kBatchIdle && !oneLevel);
}

void BatchError(const std::string& name, bool closeAll) {
  if (closeAll) BatchClose(false);
  ShowBox(CentredLines({"Error reading", name.substr(0, kNameMax)}), mfError);
}

std::optional<std::uint16_t> BatchStep(const platform::TimeOfDay& now) {
  if (BatchState != kBatchRunning || WaitEnd != 0) return std::nullopt;
  if (!LinePending) ReadNextLine(now);
  // While the line is down the pending line is held, not sent into nothing.
  if (LinePending && BatchState == kBatchRunning && BatchReady && LineUp) return SendPending();
  return std::nullopt;
}

bool BatchHasWork() {
  return BatchState == kBatchRunning && WaitEnd == 0 && (!LinePending || (BatchReady && LineUp));
}

bool BatchStatus() {
  if (BatchState == kBatchIdle) return true;
  if (BatchState == kBatchPaused)
    BatchState = kBatchRunning;
  else if (WaitEnd != 0)
    WaitEnd = 0;
  else
    BatchState = kBatchPaused;
  RefreshFlags |= kRefreshStatusLine;
  return false;
}
