#include "serial/receiver.h"

#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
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

void Signal(int eventFd) {
  std::uint64_t one = 1;
  ssize_t ignored = write(eventFd, &one, sizeof one);
  static_cast<void>(ignored);
}

}  // namespace

Receiver::Receiver(RxRing& ring, FlowControl& flow, platform::Waiter& waiter)
    : ring_(ring), flow_(flow), waiter_(waiter) {}

Receiver::~Receiver() { Stop(); }

bool Receiver::Start(platform::Line& device, std::string& error) {
  Stop();
  stop_ = platform::UniqueFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC));
  taken_ = platform::UniqueFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC));
  if (stop_.Get() < 0 || taken_.Get() < 0) {
    error = std::strerror(errno);
    stop_ = platform::UniqueFd();
    taken_ = platform::UniqueFd();
    return false;
  }
  ring_.SetTakeSignal(taken_.Get());
  backlog_.Clear();
  lineLost_ = false;
  stopping_ = false;
  AsyncSignalsBlocked blocked;
  try {
    thread_ = std::thread([this, &device] { Run(device); });
  } catch (const std::system_error& e) {
    error = e.code().message();
    ring_.SetTakeSignal(-1);
    stop_ = platform::UniqueFd();
    taken_ = platform::UniqueFd();
    return false;
  }
  return true;
}

void Receiver::Stop() {
  if (!thread_.joinable()) return;
  stopping_ = true;
  Signal(stop_.Get());
  thread_.join();
  ring_.SetTakeSignal(-1);
  stop_ = platform::UniqueFd();
  taken_ = platform::UniqueFd();
}

void Receiver::Run(platform::Line& device) {
  std::string reason;
  if (!device.Connect(stop_.Get(), reason)) {
    if (!stopping_.load()) LoseLine();
    return;
  }
  waiter_.Wake();  // the line is up
  std::array<std::uint8_t, kBlockSize> block;
  // Reads while the last read filled its block; polls (for bytes, room in
  // the ring or the stop) once the line has no more waiting.
  bool drained = false;
  while (!stopping_.load(std::memory_order_relaxed)) {
    MoveAhead();
    bool readable = backlog_.Free() > 0;
    if (readable && !drained) {
      std::size_t want = std::min(block.size(), backlog_.Free());
      ssize_t n = device.Read(block.data(), want);
      if (n > 0) {
        auto count = static_cast<std::size_t>(n);
        flow_.Observe(block.data(), count);
        Store(block.data(), count);
        drained = count < want;
        if (drained && count < kGatherBelow) Gather();
        continue;
      }
      if (n == 0 || (errno != EAGAIN && errno != EINTR)) break;  // hang-up or a fault
    }
    drained = false;
    if (!WaitForWork(device, readable)) break;
  }
  // What was read before the loss still goes into the ring.
  while (!backlog_.Empty() && !stopping_.load()) {
    MoveAhead();
    if (!backlog_.Empty() && !WaitForWork(device, false)) break;
  }
  if (stopping_.load()) return;
  LoseLine();
}

void Receiver::LoseLine() {
  lineLost_ = true;
  waiter_.Wake();
}

void Receiver::Store(const std::uint8_t* bytes, std::size_t count) {
  if (backlog_.Empty()) {
    std::size_t part = std::min(count, ring_.Room());
    if (part > 0) {
      ring_.Put(bytes, part);
      waiter_.Wake();
    }
    bytes += part;
    count -= part;
  }
  if (count > 0) backlog_.Push(bytes, count);
}

void Receiver::MoveAhead() {
  bool moved = false;
  for (;;) {
    std::size_t length = 0;
    const std::uint8_t* front = backlog_.Front(length);
    std::size_t part = std::min(length, ring_.Room());
    if (part == 0) break;
    ring_.Put(front, part);
    backlog_.Pop(part);
    moved = true;
  }
  if (moved) waiter_.Wake();
}

// Bytes that come one at a time would each wake both threads: after a
// short read that emptied the line, it is left alone for a moment, so that what comes
// meanwhile is read, stored and shown as one. Stop still ends the wait.
void Receiver::Gather() {
  pollfd stop{stop_.Get(), POLLIN, 0};
  poll(&stop, 1, kGatherMillis);
}

bool Receiver::WaitForWork(platform::Line& device, bool readable) {
  if (!backlog_.Empty()) {
    ring_.WantTake();
    if (ring_.Room() > 0) return true;
    // The taking reader gives room back on a later call: make sure it comes,
    // also when it has just taken the run that filled the ring.
    waiter_.Wake();
  }
  pollfd fds[3] = {{readable ? device.Fd() : -1, POLLIN, 0},
                   {stop_.Get(), POLLIN, 0},
                   {taken_.Get(), POLLIN, 0}};
  if (poll(fds, 3, -1) < 0 && errno != EINTR) return false;
  if (fds[2].revents & POLLIN) {
    std::uint64_t count = 0;
    ssize_t ignored = read(taken_.Get(), &count, sizeof count);
    static_cast<void>(ignored);
  }
  return true;
}

}  // namespace serial
