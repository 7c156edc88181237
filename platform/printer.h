// The printer device: the target named by KORVELT_PRN, either a file or
// device written at its end, or "|command", a command that reads what is
// printed on its input. Errors are results; a printer that goes away never
// raises a signal.
#pragma once
#include <string>
#include <string_view>

#include "platform/unique_fd.h"

namespace platform {

inline constexpr char kPrinterVariable[] = "KORVELT_PRN";
inline constexpr char kDefaultPrinter[] = "|lp";

// The value of KORVELT_PRN, or "|lp" when it is unset or empty.
std::string PrinterTarget();

class Printer {
 public:
  Printer() = default;
  // Closes the target (waiting for a command to end).
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Opens target for writing, closing the previous one first.
  // "|command": runs "/bin/sh -c command" in a process group of its own, its
  // input a pipe from us, its output and errors going to /dev/null.
  // Anything else: a file or device path, written at its end and created
  // when missing. False when nothing could be opened (then it stays closed).
  bool Open(const std::string& target);
  bool IsOpen() const { return fd_.Get() >= 0; }
  // Writes all of bytes. False on any error, a pipe whose command has ended
  // included; SIGPIPE is never delivered for it. False when closed.
  bool Write(std::string_view bytes);
  // Closes the target and, for a command, waits for it to end. False when
  // closing failed or the command did not exit with status 0; true when
  // nothing was open.
  bool Close();

 private:
  bool OpenCommand(const std::string& command);
  bool OpenPath(const std::string& path);

  UniqueFd fd_;
  int pid_ = -1;  // the command's process; -1 for a file or device
};

}  // namespace platform
