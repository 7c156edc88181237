// A line through a program: the command runs (by /bin/sh -c) in a session
// of its own with a pseudo-terminal as its controlling terminal, standard
// input, output and error; the other end of that terminal is the line. The
// program's end (or its closing the terminal) is a lost line. Closing the
// line hangs the terminal up and ends the program.
#pragma once
#include <sys/types.h>

#include <string>

#include "platform/stream_line.h"
#include "platform/unique_fd.h"

namespace platform {

class ExecLine : public StreamLine {
 public:
  explicit ExecLine(std::string command);
  // Ends the program as Close does.
  ~ExecLine() override;
  ExecLine(const ExecLine&) = delete;
  ExecLine& operator=(const ExecLine&) = delete;

  // Opens a raw pseudo-terminal and starts the command on it; false with
  // the reason when either fails.
  bool Open(const SerialLine& line, std::string& error) override;
  // Hangs the terminal up, then ends the program (SIGHUP, SIGKILL after
  // half a second) and waits for it.
  void Close();
  bool IsOpen() const override { return master_.Get() >= 0; }
  int Fd() const override { return master_.Get(); }

 private:
  std::string command_;
  UniqueFd master_;
  pid_t pid_ = -1;
};

}  // namespace platform
