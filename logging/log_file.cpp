/*
 * Log lines pass through one pending buffer, while printer lines are handed on directly.
 * WritePending is the only way from that buffer to the file, and it runs before the log is closed
 * or switched to another file, so waiting lines reach the file they were logged for. A failed
 * write turns off only the output it happened on.
 */
#include "logging/log_file.h"

#include "core/program_state.h"
#include "logging/auto_log_name.h"
#include "logging/log_reader.h"

namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr char kNoLogTitle[] = "NO LOGFILE!";

void RefreshStatus() { RefreshFlags |= kRefreshStatusLine; }

}  // namespace

TLogFile::TLogFile(const platform::Clock* clock, bool keepFailedName)
    : clock_(clock), keepFailedName_(keepFailedName) {
  if (Config.LogMode == kLogModeFile)
    OpenLog(kLogAppend);
  else if (Config.LogMode == kLogModeAutomatic)
    OpenLog(kLogAutomatic);
  else
    Config.LogMode = kLogModeOff;  // a mode no version wrote
  if (Config.PrinterOn) OpenPrinter();
}

void TLogFile::OpenAppending(std::uint8_t mode) {
  if (log_.Open(Config.LogName.Str(), TLogOutput::OpenMode::Append))
    Config.LogMode = mode;
  else if (!keepFailedName_)
    Config.LogName.Assign("");
}

void TLogFile::OpenLog(std::uint16_t kind) {
  // WritePending asks whether the file is open, not what LogMode says, so CloseLog still writes
  // the waiting lines after this.
  Config.LogMode = kLogModeOff;
  CloseLog();
  RefreshStatus();
  if (Config.LogName.Length() == 0) return;
  switch (kind) {
    case kLogAppend:
      OpenAppending(kLogModeFile);
      break;
    case kLogAnew:
      if (log_.Open(Config.LogName.Str(), TLogOutput::OpenMode::Anew))
        Config.LogMode = kLogModeFile;
      break;
    case kLogAutomatic:
      if (clock_ != nullptr) {
        // LogName is replaced before the opening is tried, so with keepFailedName_ a failure
        // leaves the day's name there, not the earlier one.
        Config.LogName.Assign(AutoLogName(Config.LogName.Str(), clock_->Date()));
        OpenAppending(kLogModeAutomatic);
      }
      break;
    default:
      break;
  }
}

void TLogFile::FollowLogName() {
  if (Config.LogMode == kLogModeOff || !log_.IsOpen() || log_.NamedBy(Config.LogName.Str())) return;
  WritePending();  // lines kept before go to the file they were meant for
  if (log_.Open(Config.LogName.Str(), TLogOutput::OpenMode::Append)) return;
  Config.LogMode = kLogModeOff;
  RefreshStatus();
}

void TLogFile::LogLine(std::string_view s) {
  if (Config.LogMode != kLogModeOff) {
    pending_.append(s);
    pending_ += kLineEnd;
    // The size is tested after the line is added: while holding, 65536 bytes still wait, but 65537
    // go out together, newest line included. Holding then continues for later lines.
    if (!holding_ || pending_.size() > kHeldMax) WritePending();
  }
  if (!Config.PrinterOn) return;
  std::string line(s);
  line += kLineEnd;
  if (!printer_.Write(line, PrinterNow())) PrinterError();
}

void TLogFile::WriteHeld() {
  holding_ = false;
  WritePending();
}

void TLogFile::WritePending() {
  if (pending_.empty()) return;
  std::string lines;
  // Emptying pending_ before the write means lines that fail are not tried again by a later call
  // or the destructor.
  lines.swap(pending_);
  if (!log_.IsOpen() || log_.Write(lines)) return;
  log_.Close();
  Config.LogMode = kLogModeOff;
  RefreshStatus();
}

void TLogFile::CloseLog() {
  WritePending();
  log_.Close();
}

void TLogFile::PollPrinter() {
  if (Config.PrinterOn && !printer_.Pump(PrinterNow())) PrinterError();
}

void TLogFile::PrinterError() {
  printer_.Close();
  Config.PrinterOn = false;
  RefreshStatus();
}

void TLogFile::OpenPrinter() {
  Config.PrinterOn = printer_.Open(platform::PrinterTarget());
  RefreshStatus();
}

void TLogFile::ClosePrinter() {
  Config.PrinterOn = false;
  RefreshStatus();
  printer_.Close();
}

bool TLogFile::ReadBack(std::size_t keep,
                        const std::function<void(const std::string&)>& addLine) const {
  if (Config.LogMode == kLogModeOff) return false;
  // Reads through a second stream opened by name, so log_ keeps its place; lines still in pending_
  // are not seen.
  return ReadLogTail(Config.LogName.Str(), keep, addLine);
}

std::string LogTitle() {
  return Config.LogMode != kLogModeOff ? Config.LogName.Str() : std::string(kNoLogTitle);
}

std::int64_t TLogFile::PrinterNow() const { return clock_ != nullptr ? clock_->Millis() : 0; }
