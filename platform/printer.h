// The printer device: the target named by KORVELT_PRN, either a file or
// device written at its end, or "|command", a command that reads what is
// printed on its input. Errors are results; a printer that goes away never
// raises a signal.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/unique_fd.h"

namespace platform {

inline constexpr char kPrinterVariable[] = "KORVELT_PRN";
inline constexpr char kDefaultPrinter[] = "|lp";

// The value of KORVELT_PRN, or "|lp" when it is unset or empty.
std::string PrinterTarget();

// The printer never holds up its caller: what it does not take at once waits
// in a bounded queue and is sent by later writes and pumps. A printer that
// stops taking data (a full queue, or queued bytes without progress for
// the stall limit) is a printer error.
class Printer {
 public:
  // Milliseconds without progress that make queued bytes a printer error.
  static constexpr std::int64_t kStallMillis = 5000;
  // Bytes that may wait for the printer.
  static constexpr std::size_t kQueueBytes = 64 * 1024;
  // Milliseconds Close waits for a command to end.
  static constexpr int kCloseWaitMillis = 500;

  Printer() = default;
  // Closes the target as Close does.
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Opens target for writing, closing the previous one first; the open
  // itself never waits.
  // "|command": runs "/bin/sh -c command" in a process group of its own, its
  // input a pipe from us, its output and errors going to /dev/null.
  // Anything else: a file or device path, written at its end and created
  // when missing; a symbolic link there only as platform/write_target.h
  // allows. False when nothing could be opened (then it stays closed).
  bool Open(const std::string& target);
  bool IsOpen() const { return fd_.Get() >= 0; }
  // Queues bytes and sends what the target takes now; `now` is the time in
  // milliseconds (any monotonic count). False on a printer error: a write
  // error (a pipe whose command has ended included; SIGPIPE is never
  // delivered for it), a full queue or a stall; false when closed.
  bool Write(std::string_view bytes, std::int64_t now);
  // Sends queued bytes the target takes now; false on a printer error as
  // for Write (true when closed).
  bool Pump(std::int64_t now);
  std::size_t Queued() const { return queue_.size(); }
  // Closes the target, dropping what it has not taken. A command is waited
  // for kCloseWaitMillis at most: one that still had bytes queued (it
  // stopped reading) is ended first, one that only takes longer is left to
  // finish on its own. False when closing failed or the command did not
  // exit with status 0 in time; true when nothing was open.
  bool Close();

 private:
  bool OpenCommand(const std::string& command);
  bool OpenPath(const std::string& path);
  bool Send(std::int64_t now);
  bool WaitForCommand(bool stalled);
  void ReapLeftOver();

  UniqueFd fd_;
  int pid_ = -1;  // the command's process; -1 for a file or device
  std::string queue_;
  std::int64_t lastProgress_ = 0;  // when queued bytes were last taken (or queued)
  std::vector<int> leftOver_;      // commands closed before they ended, reaped later
};

}  // namespace platform
