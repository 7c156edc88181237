// The simulator's end of the serial line: the master side of a new
// pseudo-terminal pair, or an existing device opened raw with breaks marked.
// Non-blocking; a pseudo-terminal whose slave nobody holds reads as hung up.
#pragma once
#include <termios.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "unique_fd.h"

namespace s12sim {

enum class IoStatus { Done, Again, HungUp, Failed };

struct IoResult {
  IoStatus Status;
  std::size_t Count;  // bytes read or written when Done
};

class LinePort {
 public:
  // A new pair; the slave is set raw once so that nothing echoes before the
  // console sets its own modes. error says why on failure.
  static std::optional<LinePort> OpenPty(std::string& error);
  // An existing device, set raw, 8 bits, no flow control, breaks marked as
  // FFh 00h 00h; its settings are restored when the port is destroyed.
  static std::optional<LinePort> OpenDevice(const std::string& path, std::string& error);

  LinePort(LinePort&& other) noexcept = default;
  LinePort& operator=(LinePort&&) = delete;
  LinePort(const LinePort&) = delete;
  LinePort& operator=(const LinePort&) = delete;
  ~LinePort();

  int Fd() const { return fd_.Get(); }
  // The path the console opens: the slave of the pair, or the device.
  const std::string& PeerPath() const { return peerPath_; }
  bool MarksBreaks() const { return savedModes_.has_value(); }

  IoResult Read(std::uint8_t* buffer, std::size_t capacity) const;
  IoResult Write(std::string_view bytes) const;
  // Whether the other side holds the line open now (always true for a device).
  bool PeerPresent() const;

 private:
  LinePort(UniqueFd fd, std::string peerPath, std::optional<termios> savedModes);

  UniqueFd fd_;
  std::string peerPath_;
  std::optional<termios> savedModes_;  // a device's settings found at open
};

}  // namespace s12sim
