// The bytes waiting to go to the console, in order. Paced parts go out at a
// set number of bytes per second; everything waits while the console has
// sent XOFF. Times are steady-clock nanoseconds given by the caller.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace s12sim {

class OutputQueue {
 public:
  // rate: bytes per second for paced parts; 0 sends them unpaced.
  explicit OutputQueue(long rate);

  void Append(std::string bytes, bool paced);
  // The bytes at the front that may be written now; empty while paused or
  // when the next paced byte is not yet due. Valid until the next change.
  std::string_view Ready(std::int64_t nowNs) const;
  // count bytes of Ready() were written at nowNs.
  void Consume(std::size_t count, std::int64_t nowNs);
  // Nanoseconds until a byte becomes ready; -1 when none will without a
  // change (empty or paused); 0 when one is ready now.
  std::int64_t WaitNs(std::int64_t nowNs) const;

  void SetPaused(bool paused);
  bool Paused() const { return paused_; }
  bool Empty() const { return chunks_.empty(); }
  void Clear();

 private:
  struct Chunk {
    std::string Bytes;
    bool Paced;
  };
  bool FrontPaced() const;
  // When the next paced byte is due: paced output that fell behind catches
  // up, while a line that was idle (nothing to send, or paused) starts
  // afresh at nowNs instead of earning a burst for the time it was idle.
  std::int64_t DueBase(std::int64_t nowNs) const;

  std::int64_t intervalNs_;  // 0: no pacing
  std::deque<Chunk> chunks_;
  std::size_t offset_ = 0;  // bytes of the front chunk already written
  std::int64_t nextDueNs_ = 0;
  bool idle_ = true;  // no paced byte went out since the line was last idle
  bool paused_ = false;
};

}  // namespace s12sim
