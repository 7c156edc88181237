// TLogFile: the session log and the printer echo. Every line the scroll-back
// device completes goes, ended CR LF, to the log file while logging is on and
// to the printer while the echo is on. The receive step holds the lines of
// one pass (HoldLines) and writes them to the log in one write at the end
// of the pass (WriteHeld), before anything is shown or acted on, so a crash
// loses no line that was shown. The state lives in Config (LogMode,
// LogName, PrinterOn); every change of it sets the status-line bit of
// RefreshFlags, so the status line and the window title follow.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "logging/log_output.h"
#include "platform/clock.h"
#include "platform/printer.h"

// The values of Config.LogMode.
inline constexpr std::uint8_t kLogModeOff = 0;
inline constexpr std::uint8_t kLogModeFile = 1;       // a log file the operator chose
inline constexpr std::uint8_t kLogModeAutomatic = 2;  // the automatic daily log

// What OpenLog opens.
inline constexpr std::uint16_t kLogAppend = 800;     // LogName, appended
inline constexpr std::uint16_t kLogAnew = 801;       // LogName, emptied first
inline constexpr std::uint16_t kLogAutomatic = 802;  // the day's log in LogName's directory

class TLogFile {
 public:
  // Opens the log by Config.LogMode (1: kLogAppend, 2: kLogAutomatic, any
  // other value turns logging off) and,
  // when Config.PrinterOn is set, the printer (PrinterOn is cleared when it
  // cannot be opened).
  // clock: the date of the automatic log and the printer's time (none:
  // no automatic log, time 0). keepFailedName: a log that cannot be opened
  // for appending keeps its name in LogName (tried again at the next start)
  // instead of losing it.
  explicit TLogFile(const platform::Clock* clock, bool keepFailedName = false);
  // Closes the log and the printer (waiting a bounded time for a command)
  // without touching Config, so the saved modes resume at the next start.
  // Lines not yet written go to the log first.
  ~TLogFile() { WritePending(); }
  TLogFile(const TLogFile&) = delete;
  TLogFile& operator=(const TLogFile&) = delete;

  // Closes the open log and turns logging off; then, with a LogName:
  //  kLogAppend: appends to LogName, creating it when missing: LogMode 1;
  //    on failure LogName := "" (unless keepFailedName).
  //  kLogAnew: creates LogName anew: LogMode 1; on failure LogName stays.
  //  kLogAutomatic: LogName := the day's automatic name in LogName's
  //    directory (date of the clock), then as kLogAppend but
  //    LogMode 2.
  // Without a LogName, with another kind or without a clock logging stays
  // off. Always sets the status-line bit.
  void OpenLog(std::uint16_t kind);
  // Writes what waits, then closes the log file; the caller sets LogMode.
  void CloseLog();
  // While logging is on: when LogName no longer names the open log (an
  // editor saved over it, which replaces the file), the log is opened again
  // for appending under its name, so no line goes to the replaced file. A
  // failed opening turns logging off as a write error does.
  void FollowLogName();
  // Writes s and CR LF to the log while LogMode is not 0 (in a write that
  // reaches the system before LogLine returns; while lines are held, with
  // them at WriteHeld, or once more than kHeldMax bytes wait), and to the
  // printer while PrinterOn is set. A log error closes the log with
  // LogMode := 0, a printer error (see platform::Printer: a write error, or
  // a printer that stopped taking data) closes the printer with PrinterOn :=
  // 0; each sets the status-line bit and the lines are lost there. No message.
  void LogLine(std::string_view s);
  // From now on the log's lines wait for WriteHeld.
  void HoldLines() { holding_ = true; }
  // Writes the lines held in one write and stops holding them.
  void WriteHeld();
  static constexpr std::size_t kHeldMax = 64 * 1024;
  // Sends what waits for the printer; a printer that has stopped taking
  // data for a few seconds is a printer error as in LogLine. For the idle
  // cycle.
  void PollPrinter();
  // Opens the printer on the target of KORVELT_PRN: PrinterOn := 1 on
  // success, 0 on failure. Sets the status-line bit.
  void OpenPrinter();
  // PrinterOn := 0, closes the printer (waiting a bounded time for a
  // command to end), discarding errors. Sets the status-line bit.
  void ClosePrinter();
  // For the start-up reload of a scroll-back of keep bytes: hands the lines
  // at the end of the log in use (Config.LogName) that it can hold to
  // addLine, as ReadLogTail does. Nothing is read while logging is off
  // (false then). The log stays open for appending.
  bool ReadBack(std::size_t keep, const std::function<void(const std::string&)>& addLine) const;

  bool LogOpen() const { return log_.IsOpen(); }
  bool PrinterOpen() const { return printer_.IsOpen(); }

 private:
  void OpenAppending(std::uint8_t mode);
  void PrinterError();
  // The printer's time: the clock's, or 0 without one.
  std::int64_t PrinterNow() const;
  // Writes what waits for the log in one write; an error is a log error.
  void WritePending();

  TLogOutput log_;
  std::string pending_;  // lines for the log, each ended CR LF
  bool holding_ = false;
  platform::Printer printer_;
  const platform::Clock* clock_;
  bool keepFailedName_;
};

// The terminal window's title for the log state: a copy of LogName while
// logging is on, else "NO LOGFILE!". The window takes it whenever the idle
// cycle rebuilds the status line.
std::string LogTitle();
