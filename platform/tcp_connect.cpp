#include "platform/tcp_connect.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/fd_io.h"

namespace platform {

namespace {

// A connection that carries nothing for this long is probed; a peer gone
// without a word is noticed some 90 seconds later.
constexpr int kKeepIdleSeconds = 60;
constexpr int kKeepIntervalSeconds = 10;
constexpr int kKeepProbes = 3;

// What the lookup thread hands back; shared, so that a lookup left behind
// cleans up after itself when it ends.
struct Lookup {
  std::mutex Lock;
  addrinfo* Result = nullptr;
  int Status = EAI_AGAIN;
  UniqueFd Done{eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)};
  ~Lookup() {
    if (Result != nullptr) freeaddrinfo(Result);
  }
};

// 1: fd is ready, 0: the deadline passed, -1: stopped (or the wait failed).
int WaitFor(int fd, short events, int stopFd, const Deadline& deadline) {
  for (;;) {
    pollfd fds[2] = {{fd, events, 0}, {stopFd, POLLIN, 0}};
    int n = poll(fds, 2, deadline.LeftMs());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || (fds[1].revents & POLLIN) != 0) return -1;
    return n == 0 ? 0 : 1;
  }
}

bool Fail(std::string& error, const std::string& reason) {
  error = reason;
  return false;
}

// The addresses of host:service, in lookup's Result; false with the reason.
bool Resolve(const std::string& host, const std::string& service,
             const std::shared_ptr<Lookup>& lookup, int stopFd, const Deadline& deadline,
             std::string& error) {
  if (lookup->Done.Get() < 0) return Fail(error, std::strerror(errno));
  try {
    std::thread([lookup, host, service] {
      addrinfo hints{};
      hints.ai_family = AF_UNSPEC;
      hints.ai_socktype = SOCK_STREAM;
      addrinfo* result = nullptr;
      int status = getaddrinfo(host.c_str(), service.c_str(), &hints, &result);
      std::lock_guard<std::mutex> hold(lookup->Lock);
      lookup->Result = result;
      lookup->Status = status;
      std::uint64_t one = 1;
      ssize_t ignored = write(lookup->Done.Get(), &one, sizeof one);
      static_cast<void>(ignored);
    }).detach();
  } catch (const std::system_error& e) {
    return Fail(error, e.code().message());
  }
  int ready = WaitFor(lookup->Done.Get(), POLLIN, stopFd, deadline);
  if (ready <= 0) return Fail(error, ready == 0 ? "timed out" : "stopped");
  std::lock_guard<std::mutex> hold(lookup->Lock);
  if (lookup->Status != 0) return Fail(error, gai_strerror(lookup->Status));
  return true;
}

void SetOption(int fd, int level, int name, int value) {
  static_cast<void>(setsockopt(fd, level, name, &value, sizeof value));
}

// Interactive bytes go out at once; a silent peer is probed.
void SetLineOptions(int fd) {
  SetOption(fd, IPPROTO_TCP, TCP_NODELAY, 1);
  SetOption(fd, SOL_SOCKET, SO_KEEPALIVE, 1);
  SetOption(fd, IPPROTO_TCP, TCP_KEEPIDLE, kKeepIdleSeconds);
  SetOption(fd, IPPROTO_TCP, TCP_KEEPINTVL, kKeepIntervalSeconds);
  SetOption(fd, IPPROTO_TCP, TCP_KEEPCNT, kKeepProbes);
}

// One address: the connected socket, or an invalid one with the reason.
UniqueFd ConnectTo(const addrinfo& address, int stopFd, const Deadline& deadline,
                   std::string& error) {
  UniqueFd fd(socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                     address.ai_protocol));
  if (fd.Get() < 0) {
    error = std::strerror(errno);
    return fd;
  }
  if (connect(fd.Get(), address.ai_addr, address.ai_addrlen) != 0) {
    if (errno != EINPROGRESS) {
      error = std::strerror(errno);
      return UniqueFd();
    }
    int ready = WaitFor(fd.Get(), POLLOUT, stopFd, deadline);
    if (ready <= 0) {
      error = ready == 0 ? "timed out" : "stopped";
      return UniqueFd();
    }
    int result = 0;
    socklen_t size = sizeof result;
    if (getsockopt(fd.Get(), SOL_SOCKET, SO_ERROR, &result, &size) != 0) result = errno;
    if (result != 0) {
      error = std::strerror(result);
      return UniqueFd();
    }
  }
  SetLineOptions(fd.Get());
  return fd;
}

}  // namespace

UniqueFd ConnectTcp(const std::string& host, const std::string& service, int timeoutMs, int stopFd,
                    std::string& error) {
  Deadline deadline(timeoutMs);
  auto lookup = std::make_shared<Lookup>();
  if (!Resolve(host, service, lookup, stopFd, deadline, error)) return UniqueFd();
  std::lock_guard<std::mutex> hold(lookup->Lock);
  for (const addrinfo* a = lookup->Result; a != nullptr; a = a->ai_next) {
    UniqueFd fd = ConnectTo(*a, stopFd, deadline, error);
    if (fd.Get() >= 0) return fd;
    if (error == "stopped" || deadline.LeftMs() == 0) break;
  }
  return UniqueFd();
}

}  // namespace platform
