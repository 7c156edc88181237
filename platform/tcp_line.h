// A line over TCP to a terminal server's port: the raw bytes of the serial
// line both ways. The connection is made in Connect, in the receiver's
// thread, within kConnectMs; a refused, failed or closed connection is a
// lost line. No lock file is taken: who shares a terminal server's port is
// the server's affair.
#pragma once
#include <atomic>
#include <string>

#include "platform/stream_line.h"
#include "platform/unique_fd.h"

namespace platform {

class TcpLine : public StreamLine {
 public:
  static constexpr int kConnectMs = 5000;

  TcpLine(std::string host, std::string service);

  // Keeps the line's settings for the connection (raw TCP has no use for
  // them); nothing to fail.
  bool Open(const SerialLine& line, std::string& error) override;
  bool Connect(int stopFd, std::string& error) override;
  bool IsOpen() const override { return up_.load(std::memory_order_acquire); }
  int Fd() const override { return fd_.Get(); }

 protected:
  // Called once connected, before the line counts as up: what a protocol
  // on top says first. False with the reason when that fails.
  virtual bool Greet(std::string& /*error*/) { return true; }
  const SerialLine& Settings() const { return settings_; }

 private:
  std::string host_;
  std::string service_;
  SerialLine settings_;
  UniqueFd fd_;
  std::atomic<bool> up_{false};
};

}  // namespace platform
