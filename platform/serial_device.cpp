#include "platform/serial_device.h"

// The kernel's termios2 interface, not <termios.h>: it sets any speed, also
// the serial rates that have no B constant (7200, 14400, 28800). The two
// headers define the same names and cannot be used together.
#include <asm/termbits.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/fd_io.h"

namespace platform {

struct SerialDevice::SavedSettings {
  termios2 Termios{};
};

namespace {

constexpr int kDrainPollMs = 1;  // a character takes 1 ms at 9600 baud, 8 ms at 1200

struct StandardSpeed {
  int Baud;
  unsigned Code;
};

// Rates with a code of their own; others are given as a number (BOTHER), so
// that tools reading the settings the old way still see the common rates.
constexpr StandardSpeed kStandardSpeeds[] = {
    {300, B300},     {600, B600},     {1200, B1200},     {1800, B1800},
    {2400, B2400},   {4800, B4800},   {9600, B9600},     {19200, B19200},
    {38400, B38400}, {57600, B57600}, {115200, B115200}, {230400, B230400},
};

constexpr unsigned kDataBitsFlags[] = {CS5, CS6, CS7, CS8};  // for 5..8 data bits

bool Fail(std::string& error, int err) {
  error = std::strerror(err);
  return false;
}

bool ValidLine(const SerialLine& line) {
  return line.Baud > 0 && line.DataBits >= 5 && line.DataBits <= 8 &&
         (line.StopBits == 1 || line.StopBits == 2);
}

void SetSpeed(termios2& t, int baud) {
  t.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));  // input speed follows the output speed
  for (const StandardSpeed& s : kStandardSpeeds) {
    if (s.Baud == baud) {
      t.c_cflag |= s.Code;
      return;
    }
  }
  t.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
  t.c_ispeed = t.c_ospeed = static_cast<speed_t>(baud);
}

unsigned ParityFlags(SerialParity parity) {
  switch (parity) {
    case SerialParity::None:
      return 0;
    case SerialParity::Odd:
      return PARENB | PARODD;
    case SerialParity::Even:
      return PARENB;
    case SerialParity::Mark:
      return PARENB | CMSPAR | PARODD;
    case SerialParity::Space:
      return PARENB | CMSPAR;
  }
  return 0;
}

// Raw bytes both ways: no line editing, echo, signals, translation or flow
// control by the system (XON and XOFF reach the program as data), no parity
// check (a byte with a parity error is taken as it came).
termios2 RawSettings(const termios2& found, const SerialLine& line) {
  termios2 t = found;
  t.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IUCLC | IXON | IXOFF |
                 IXANY | IMAXBEL | INPCK);
  t.c_oflag &= ~OPOST;
  t.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  t.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
  t.c_cflag |= CLOCAL | CREAD | SerialFramingFlags(line);
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  SetSpeed(t, line.Baud);
  return t;
}

// A pseudo-terminal has no modem lines; the failure is of no concern then.
void ChangeModemLines(int fd, unsigned long request) {
  int lines = TIOCM_DTR | TIOCM_RTS;
  static_cast<void>(ioctl(fd, request, &lines));
}

}  // namespace

std::uint32_t SerialFramingFlags(const SerialLine& line) {
  return kDataBitsFlags[std::clamp(line.DataBits, 5, 8) - 5] | ParityFlags(line.Parity) |
         (line.StopBits == 2 ? CSTOPB : 0u);
}

SerialDevice::SerialDevice() = default;

SerialDevice::SerialDevice(std::string path) : path_(std::move(path)) {}

SerialDevice::~SerialDevice() { Close(); }

bool SerialDevice::Open(const std::string& path, const SerialLine& line, std::string& error) {
  Close();
  if (!ValidLine(line)) return Fail(error, EINVAL);
  // The lock file first: a device another program has locked is not touched.
  if (!lock_.Acquire(path, error)) return false;
  if (OpenLocked(path, line, error)) return true;
  lock_.Release();
  return false;
}

bool SerialDevice::OpenLocked(const std::string& path, const SerialLine& line, std::string& error) {
  UniqueFd fd(open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (fd.Get() < 0) return Fail(error, errno);
  auto saved = std::make_unique<SavedSettings>();
  if (ioctl(fd.Get(), TCGETS2, &saved->Termios) != 0) return Fail(error, errno);
  // The flock before any change: a device held by another program is left untouched.
  if (flock(fd.Get(), LOCK_EX | LOCK_NB) != 0)
    return Fail(error, errno == EWOULDBLOCK ? EBUSY : errno);
  int heldExclusively = 0;
  if (ioctl(fd.Get(), TIOCGEXCL, &heldExclusively) == 0 && heldExclusively != 0) {
    return Fail(error, EBUSY);  // another program holds it; only root gets this far
  }
  if (ioctl(fd.Get(), TIOCEXCL) != 0) return Fail(error, errno);
  termios2 raw = RawSettings(saved->Termios, line);
  if (ioctl(fd.Get(), TCSETS2, &raw) != 0) {
    int err = errno;
    static_cast<void>(ioctl(fd.Get(), TIOCNXCL));
    return Fail(error, err);
  }
  static_cast<void>(ioctl(fd.Get(), TCFLSH, TCIFLUSH));
  ChangeModemLines(fd.Get(), TIOCMBIS);
  fd_ = std::move(fd);
  saved_ = std::move(saved);
  error.clear();
  return true;
}

void SerialDevice::Close() {
  if (!IsOpen()) return;
  ChangeModemLines(fd_.Get(), TIOCMBIC);
  static_cast<void>(ioctl(fd_.Get(), TCSETS2, &saved_->Termios));
  static_cast<void>(ioctl(fd_.Get(), TIOCNXCL));
  fd_ = UniqueFd();  // closing gives up the flock
  saved_.reset();
  lock_.Release();
}

ssize_t SerialDevice::Read(std::uint8_t* buffer, std::size_t size) {
  return read(fd_.Get(), buffer, size);
}

ssize_t SerialDevice::Write(const std::uint8_t* bytes, std::size_t count, int timeoutMs) {
  return WriteWithin(fd_.Get(), bytes, count, timeoutMs);
}

bool SerialDevice::Drain(int timeoutMs) {
  Deadline deadline(timeoutMs);
  for (;;) {
    int queued = 0;
    if (ioctl(fd_.Get(), TIOCOUTQ, &queued) != 0 || queued <= 0) return true;
    int left = deadline.LeftMs();
    if (left == 0) return false;
    poll(nullptr, 0, std::min(left, kDrainPollMs));
  }
}

void SerialDevice::SetBreak(bool on) {
  static_cast<void>(ioctl(fd_.Get(), on ? TIOCSBRK : TIOCCBRK));
}

}  // namespace platform
