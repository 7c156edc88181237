// A serial line of the operating system: a tty device held exclusively in raw
// mode at a given speed and framing, with its modem lines, bounded writes and
// drains, and the break state.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/line.h"
#include "platform/serial_line.h"
#include "platform/unique_fd.h"
#include "platform/uucp_lock.h"

namespace platform {

// The control flags (termios c_cflag bits) of the line's framing: character
// size (5..8 data bits, clamped), parity and stop bits. A pseudo-terminal
// keeps only the stop bits of them.
std::uint32_t SerialFramingFlags(const SerialLine& line);

class SerialDevice : public Line {
 public:
  SerialDevice();
  // A device for the COM port, opened by Open(line) at this path.
  explicit SerialDevice(std::string path);
  // Closes the device as Close does.
  ~SerialDevice() override;
  SerialDevice(const SerialDevice&) = delete;
  SerialDevice& operator=(const SerialDevice&) = delete;

  // Opens path for reading and writing without making it the controlling
  // terminal, locks it (its UUCP lock file, flock, then TIOCEXCL) so no
  // other program opens it meanwhile, saves its settings, puts it in raw mode with the line's speed
  // and framing (receiver on, modem status ignored), discards input that
  // waits and raises DTR and RTS. A device without modem lines (a
  // pseudo-terminal) is taken as it is. On failure nothing stays open and
  // error holds the system's reason, e.g. "Permission denied"; a device
  // that another program holds gives "Device or resource busy", or "locked
  // by process 4711" when its lock file names a live process.
  bool Open(const std::string& path, const SerialLine& line, std::string& error);
  // Open at the path given at construction.
  bool Open(const SerialLine& line, std::string& error) override {
    return Open(path_, line, error);
  }
  // Drops DTR and RTS, restores the settings found at Open, gives up the
  // exclusive hold, closes and removes the lock file. Nothing happens when the device is closed.
  void Close();

  bool IsOpen() const override { return fd_.Get() >= 0; }
  // The open descriptor (non-blocking), or -1; for poll().
  int Fd() const override { return fd_.Get(); }

  // Reads at most size bytes that are waiting. Returns their count, -1 with
  // errno EAGAIN when none wait, -1 with another errno or 0 when the line
  // has gone (hang-up).
  ssize_t Read(std::uint8_t* buffer, std::size_t size) override;
  // Writes the bytes, waiting at most timeoutMs in all for the device to
  // take them. Returns how many it took, fewer than count on a timeout; -1
  // (errno set) when the device refused them: the line has gone.
  ssize_t Write(const std::uint8_t* bytes, std::size_t count, int timeoutMs) override;
  // Waits at most timeoutMs until the system's output queue of the device is
  // empty, that is every byte written has gone to the transmitter. True
  // when it is empty.
  bool Drain(int timeoutMs) override;
  // Holds the line in the break state (on) or releases it. A device that
  // cannot send a break (a pseudo-terminal) ignores it.
  void SetBreak(bool on) override;

 private:
  struct SavedSettings;

  // Open after the lock file is taken.
  bool OpenLocked(const std::string& path, const SerialLine& line, std::string& error);

  std::string path_;
  UucpLock lock_;
  UniqueFd fd_;
  std::unique_ptr<SavedSettings> saved_;
};

}  // namespace platform
