// A non-blocking pipe standing in for the terminal's input.
#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "platform/unique_fd.h"

namespace platform {

struct TestPipe {
  TestPipe() {
    int fds[2] = {-1, -1};
    if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0) {
      Read = UniqueFd(fds[0]);
      Write = UniqueFd(fds[1]);
    }
  }
  void Send(const std::string& bytes) const {
    ssize_t written = write(Write.Get(), bytes.data(), bytes.size());
    static_cast<void>(written);
  }
  // True when something is waiting to be read at the read end.
  bool HasData() const {
    char c = 0;
    return read(Read.Get(), &c, 1) == 1;
  }
  UniqueFd Read, Write;
};

}  // namespace platform
