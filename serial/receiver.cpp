#include "serial/receiver.h"

#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace serial {

namespace {

// Blocks every asynchronous signal in the calling thread while it lives, so
// that a thread started meanwhile inherits the blocked mask.
class AsyncSignalsBlocked {
 public:
  AsyncSignalsBlocked() {
    sigset_t async;
    sigfillset(&async);
    for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT, SIGSYS})
      sigdelset(&async, fault);
    pthread_sigmask(SIG_BLOCK, &async, &previous_);
  }
  ~AsyncSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  AsyncSignalsBlocked(const AsyncSignalsBlocked&) = delete;
  AsyncSignalsBlocked& operator=(const AsyncSignalsBlocked&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace

Receiver::Receiver(RxRing& ring, FlowControl& flow, platform::Waiter& waiter)
    : ring_(ring), flow_(flow), waiter_(waiter) {}

Receiver::~Receiver() { Stop(); }

bool Receiver::Start(platform::SerialDevice& device, std::string& error) {
  Stop();
  stop_ = platform::UniqueFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC));
  if (stop_.Get() < 0) {
    error = std::strerror(errno);
    return false;
  }
  lineLost_ = false;
  stopping_ = false;
  AsyncSignalsBlocked blocked;
  try {
    thread_ = std::thread([this, &device] { Run(device); });
  } catch (const std::system_error& e) {
    error = e.code().message();
    stop_ = platform::UniqueFd();
    return false;
  }
  return true;
}

void Receiver::Stop() {
  if (!thread_.joinable()) return;
  stopping_ = true;
  std::uint64_t one = 1;
  ssize_t ignored = write(stop_.Get(), &one, sizeof one);
  static_cast<void>(ignored);
  ring_.StopWaiting();
  thread_.join();
  stop_ = platform::UniqueFd();
}

void Receiver::Run(platform::SerialDevice& device) {
  std::array<std::uint8_t, kBlockSize> block;
  pollfd fds[2] = {{device.Fd(), POLLIN, 0}, {stop_.Get(), POLLIN, 0}};
  // Reads while bytes come; polls (for bytes or the stop) only when none wait.
  while (!stopping_.load(std::memory_order_relaxed)) {
    ssize_t n = device.Read(block.data(), block.size());
    if (n > 0) {
      auto count = static_cast<std::size_t>(n);
      flow_.Observe(block.data(), count);
      if (!Store(block.data(), count)) return;
      continue;
    }
    bool none = n < 0 && (errno == EAGAIN || errno == EINTR);
    if (none && (poll(fds, 2, -1) >= 0 || errno == EINTR)) continue;
    lineLost_ = true;  // hang-up or a fault of the device
    waiter_.Wake();
    return;
  }
}

bool Receiver::Store(const std::uint8_t* bytes, std::size_t count) {
  while (count > 0) {
    std::uint32_t mark = ring_.Takes();  // before Room(): no take after it is missed
    std::size_t room = ring_.Room();
    if (room == 0) {
      // The taking reader gives room back on a later call; make sure it
      // comes, also when it has just taken the run that fills the ring.
      waiter_.Wake();
      if (!ring_.WaitForTake(mark)) return false;
      continue;
    }
    std::size_t part = count < room ? count : room;
    ring_.Put(bytes, part);
    waiter_.Wake();
    bytes += part;
    count -= part;
  }
  return true;
}

}  // namespace serial
