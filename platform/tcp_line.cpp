/*
 * Open only stores the settings; Connect makes the socket, lets Greet talk over it, then marks the
 * line up.
 */
#include "platform/tcp_line.h"

#include <utility>

#include "platform/tcp_connect.h"

namespace platform {

TcpLine::TcpLine(std::string host, std::string service)
    : host_(std::move(host)), service_(std::move(service)) {}

bool TcpLine::Open(const SerialLine& line, std::string& error) {
  settings_ = line;
  error.clear();
  return true;
}

bool TcpLine::Connect(int stopFd, std::string& error) {
  fd_ = ConnectTcp(host_, service_, kConnectMs, stopFd, error);
  if (fd_.Get() < 0 || !Greet(error)) return false;
  // Pairs with the acquire in IsOpen: a thread that sees true also sees fd_ set.
  up_.store(true, std::memory_order_release);
  return true;
}

}  // namespace platform
