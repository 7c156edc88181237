// The receiving side of an open line: a thread that reads the device in
// blocks, passes every byte to the flow control at once and stores it in the
// ring, and wakes the main loop. When the ring has no room, the bytes wait in
// the read-ahead behind it (in order, none lost) and the line is read on, so
// that an XON is seen and a long pause of the main loop does not stop the
// line; only with the read-ahead full as well are the rest left in the
// system's buffer until the taking reader has made room.
#pragma once
#include <atomic>
#include <string>
#include <thread>

#include "platform/line.h"
#include "platform/unique_fd.h"
#include "platform/waiter.h"
#include "serial/flow_control.h"
#include "serial/rx_backlog.h"
#include "serial/rx_ring.h"

namespace serial {

class Receiver {
 public:
  static constexpr std::size_t kBlockSize = 4096;
  // After a read that emptied the line with fewer bytes than this, the next
  // read waits this long, so that a trickle is taken in runs: far below what
  // a person notices, and far below what fills the system's buffer of the
  // line. A read made short by a full ring is no trickle and never waits.
  static constexpr std::size_t kGatherBelow = 64;
  static constexpr int kGatherMillis = 2;

  Receiver(RxRing& ring, FlowControl& flow, platform::Waiter& waiter);
  // Stops as Stop does.
  ~Receiver();
  Receiver(const Receiver&) = delete;
  Receiver& operator=(const Receiver&) = delete;

  // Starts the thread on the open line; false with the system's reason in
  // error when it cannot. The thread gets no asynchronous signals: they stay
  // with the main thread. It first completes the line's opening (a
  // connection made in the background); a line that does not come up is
  // lost.
  bool Start(platform::Line& device, std::string& error);
  // Ends the thread (also while it waits for room) and joins it; what waits
  // in the read-ahead is dropped. The device
  // may be closed afterwards. Nothing happens when no thread runs.
  void Stop();

  // True once the line has reported a hang-up or an error and every byte
  // read before is in the ring; nothing more is read until the next opening.
  bool LineLost() const { return lineLost_.load(); }

 private:
  void Run(platform::Line& device);
  // Marks the line lost and wakes the main loop.
  void LoseLine();
  // Stores bytes read in the ring as far as it has room, the rest behind it.
  void Store(const std::uint8_t* bytes, std::size_t count);
  // Moves what the read-ahead holds into the ring as far as it has room.
  void MoveAhead();
  // Sleeps until the device has bytes (when readable), the ring has room for
  // the read-ahead, or Stop is called; false on a fault of the wait.
  bool WaitForWork(platform::Line& device, bool readable);
  // Waits kGatherMillis, or until Stop is called.
  void Gather();

  RxRing& ring_;
  FlowControl& flow_;
  platform::Waiter& waiter_;
  platform::UniqueFd stop_;   // an eventfd: readable once Stop is called
  platform::UniqueFd taken_;  // an eventfd: the ring's take signal
  RxBacklog backlog_;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> lineLost_{false};
  std::thread thread_;
};

}  // namespace serial
