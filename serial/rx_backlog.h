// The receiver's read-ahead: a queue of received bytes behind the ring, so
// that the line is read on (and its XON and XOFF seen) while the ring is full
// and the main loop busy. Used by the receiver thread alone.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

namespace serial {

class RxBacklog {
 public:
  static constexpr std::size_t kCapacity = 4 * 1024 * 1024;

  // Memory is taken at the first Push, and only the pages used count.
  bool Empty() const { return count_ == 0; }
  std::size_t Size() const { return count_; }
  std::size_t Free() const { return kCapacity - count_; }
  // Appends count <= Free() bytes.
  void Push(const std::uint8_t* bytes, std::size_t count);
  // The oldest bytes as one contiguous piece (it ends at the end of the
  // storage; the rest follows after Pop); length 0 when empty.
  const std::uint8_t* Front(std::size_t& length) const;
  // Drops the oldest count <= length of Front bytes.
  void Pop(std::size_t count);
  void Clear();

 private:
  std::unique_ptr<std::uint8_t[]> bytes_;
  std::size_t front_ = 0;
  std::size_t count_ = 0;
};

}  // namespace serial
