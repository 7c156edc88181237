// A line to the exchange, whatever carries it: a serial device, a TCP
// connection (raw, or telnet with the COM-port control option) to a
// terminal server's port, or a program on a pseudo-terminal of its own.
// The COM port opens one by its name (line_name.h) and reads it from its
// receiver thread; the calls that send come from the main thread.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/serial_line.h"

namespace platform {

class Line {
 public:
  virtual ~Line() = default;

  // Opens the line at the speed and framing given, or starts to: a line
  // that connects over the network only takes its settings here and
  // connects in Connect. On failure nothing stays open and error holds the
  // reason, e.g. "Permission denied".
  virtual bool Open(const SerialLine& line, std::string& error) = 0;
  // Completes the opening, in the receiver's thread, within the line's own
  // time limit or until stopFd is readable; true when the line is up. A
  // line that opened at once is up already.
  virtual bool Connect(int /*stopFd*/, std::string& /*error*/) { return true; }
  // True once the line is up (opened, or connected): the time to send.
  virtual bool IsOpen() const = 0;
  // The descriptor the receiver polls for reading, or -1; valid once up.
  virtual int Fd() const = 0;

  // Reads at most size bytes that are waiting. Returns their count, -1 with
  // errno EAGAIN when none wait, -1 with another errno or 0 when the line
  // has gone (hang-up, closed connection, ended program).
  virtual ssize_t Read(std::uint8_t* buffer, std::size_t size) = 0;
  // Writes the bytes, waiting at most timeoutMs in all for the line to take
  // them. Returns how many it took, fewer than count on a timeout; -1
  // (errno set) when the line refused them: it has gone.
  virtual ssize_t Write(const std::uint8_t* bytes, std::size_t count, int timeoutMs) = 0;
  // Waits at most timeoutMs until every byte written has left the system's
  // queue for the line; true when it has (at once where the far end keeps
  // its own queue, as a terminal server does).
  virtual bool Drain(int timeoutMs) = 0;
  // Holds the line in the break state (on) or releases it; a line that
  // cannot carry a break ignores it.
  virtual void SetBreak(bool on) = 0;
};

// The line a name gives (line_name.h): a device, tcp:, telnet: or exec:;
// nullptr with the reason in error for a name of no known form.
std::unique_ptr<Line> MakeLine(const std::string& name, std::string& error);

}  // namespace platform
