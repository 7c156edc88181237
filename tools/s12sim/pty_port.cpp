/*
 * Opens the simulator's end of a serial line, a new pseudo-terminal or an existing device, behind
 * one non-blocking interface. Both open functions return a port only once every setup step has
 * succeeded; otherwise they fill error from errno. Read and Write pass the system call's result
 * through Result, so callers see four outcomes instead of errno values. PeerPresent asks the
 * kernel without waiting.
 */
#include "pty_port.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace s12sim {
namespace {

std::string Failure(const std::string& what) { return what + ": " + std::strerror(errno); }

bool SetRaw(int fd, bool markBreaks) {
  termios modes{};
  if (tcgetattr(fd, &modes) != 0) return false;
  cfmakeraw(&modes);
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | IGNBRK | BRKINT | IGNPAR | INPCK);
  // With IGNBRK and BRKINT off, PARMRK makes a break arrive as FFh 00h 00h. A real FFh byte is
  // then doubled, so whoever takes the bytes must undo that.
  if (markBreaks) modes.c_iflag |= PARMRK;
  modes.c_cflag |= CREAD | CLOCAL;
  // With VMIN 0 an idle line could read as zero bytes, which Result takes for a hang-up.
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return tcsetattr(fd, TCSANOW, &modes) == 0;
}

IoResult Result(ssize_t done) {
  if (done > 0) return {IoStatus::Done, static_cast<std::size_t>(done)};
  if (done == 0) return {IoStatus::HungUp, 0};
  if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return {IoStatus::Again, 0};
  // Linux gives EIO on a master whose slave has no holder left, so this is a closed console and
  // not a fault.
  if (errno == EIO) return {IoStatus::HungUp, 0};
  return {IoStatus::Failed, 0};
}

}  // namespace

LinePort::LinePort(UniqueFd fd, std::string peerPath, std::optional<termios> savedModes)
    : fd_(std::move(fd)), peerPath_(std::move(peerPath)), savedModes_(savedModes) {}

LinePort::~LinePort() {
  // The body runs before fd_ is destroyed, so the descriptor can still take the old modes.
  if (fd_.Valid() && savedModes_) tcsetattr(fd_.Get(), TCSANOW, &*savedModes_);
}

std::optional<LinePort> LinePort::OpenPty(std::string& error) {
  UniqueFd master(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
  if (!master.Valid()) {
    error = Failure("posix_openpt");
    return std::nullopt;
  }
  const int flags = fcntl(master.Get(), F_GETFL);
  if (grantpt(master.Get()) != 0 || unlockpt(master.Get()) != 0 || flags < 0 ||
      fcntl(master.Get(), F_SETFL, flags | O_NONBLOCK) != 0) {
    error = Failure("preparing the pseudo-terminal");
    return std::nullopt;
  }
  char name[128] = {};
  if (ptsname_r(master.Get(), name, sizeof name) != 0) {
    error = Failure("ptsname");
    return std::nullopt;
  }
  UniqueFd slave(open(name, O_RDWR | O_NOCTTY | O_CLOEXEC));
  if (!slave.Valid() || !SetRaw(slave.Get(), false)) {
    error = Failure(std::string("setting up ") + name);
    return std::nullopt;
  }
  return LinePort(std::move(master), name, std::nullopt);
}

std::optional<LinePort> LinePort::OpenDevice(const std::string& path, std::string& error) {
  UniqueFd fd(open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  termios saved{};
  if (!fd.Valid() || tcgetattr(fd.Get(), &saved) != 0) {
    error = Failure(path);
    return std::nullopt;
  }
  if (!SetRaw(fd.Get(), true)) {
    error = Failure("setting up " + path);
    return std::nullopt;
  }
  return LinePort(std::move(fd), path, saved);
}

IoResult LinePort::Read(std::uint8_t* buffer, std::size_t capacity) const {
  return Result(::read(fd_.Get(), buffer, capacity));
}

IoResult LinePort::Write(std::string_view bytes) const {
  // A write of no bytes can return 0, which Result would report as a hang-up.
  if (bytes.empty()) return {IoStatus::Done, 0};
  return Result(::write(fd_.Get(), bytes.data(), bytes.size()));
}

bool LinePort::PeerPresent() const {
  pollfd entry{fd_.Get(), POLLIN, 0};
  if (::poll(&entry, 1, 0) < 0) return true;
  return (entry.revents & POLLHUP) == 0;
}

}  // namespace s12sim
