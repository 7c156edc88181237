// A line over telnet to a terminal server's port with the COM-port control
// option: the server is asked to set its serial port to the line's speed
// and framing once it agrees to the option, a break goes as the option's
// break, and FFh bytes are stuffed and unstuffed both ways. The receiver
// thread reads (and answers the server's requests), the main thread writes;
// one lock keeps their bytes whole on the connection.
#pragma once
#include <mutex>
#include <vector>

#include "platform/fd_io.h"
#include "platform/tcp_line.h"
#include "platform/telnet_session.h"

namespace platform {

class TelnetLine : public TcpLine {
 public:
  using TcpLine::TcpLine;

  ssize_t Read(std::uint8_t* buffer, std::size_t size) override;
  ssize_t Write(const std::uint8_t* bytes, std::size_t count, int timeoutMs) override;
  bool Drain(int timeoutMs) override;
  void SetBreak(bool on) override;

 protected:
  bool Greet(std::string& error) override;

 private:
  static constexpr int kReplyWaitMs = 100;
  enum class Flushed { Empty, Full, Failed };
  // Writes what waits in unsent_ until it is empty or the deadline passes.
  Flushed Flush(const Deadline& deadline);

  std::mutex lock_;  // over session_ and unsent_
  TelnetSession session_;
  TelnetSession::Bytes unsent_;
  TelnetSession::Bytes raw_;
  TelnetSession::Bytes data_;
};

}  // namespace platform
