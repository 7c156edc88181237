// What waits to go out on the line, in order: bytes, pauses and the two
// edges of a break, each with the time that must pass before it once the
// one before it is done. Every item carries the number of the line it
// belongs to (0: none in particular), so that a sender can tell which of
// its lines did not go out.
#pragma once
#include <cstdint>
#include <deque>

namespace serial {

struct TTxItem {
  enum class Kind : std::uint8_t { Byte, Pause, BreakOn, BreakOff };
  Kind What = Kind::Byte;
  std::uint8_t Byte = 0;
  int DelayMs = 0;  // before the item, after the one before it is done
  std::uint32_t Line = 0;
};

class TTxQueue {
 public:
  bool Empty() const { return items_.empty(); }
  std::size_t Size() const { return items_.size(); }
  const TTxItem& Front() const { return items_.front(); }
  // Appends item; the first of an empty queue is due at nowMs + its delay.
  void Push(const TTxItem& item, std::int64_t nowMs);
  // The front is done at nowMs: the next is due at nowMs + its delay.
  void Pop(std::int64_t nowMs);
  void Clear() { items_.clear(); }
  // When the front item may go (monotonic milliseconds).
  std::int64_t DueMs() const { return dueMs_; }

 private:
  std::deque<TTxItem> items_;
  std::int64_t dueMs_ = 0;
};

}  // namespace serial
