/*
 * Keeps bytes in a circular buffer where Push writes up to two pieces and Front hands out one, so
 * a queue that wraps takes two rounds of Front and Pop to empty.
 */
#include "serial/rx_backlog.h"

#include <algorithm>
#include <cstring>

namespace serial {

void RxBacklog::Push(const std::uint8_t* bytes, std::size_t count) {
  if (!bytes_) bytes_.reset(new std::uint8_t[kCapacity]);  // left uninitialised: no pages touched
  std::size_t back = (front_ + count_) % kCapacity;
  std::size_t first = std::min(count, kCapacity - back);
  std::memcpy(bytes_.get() + back, bytes, first);
  std::memcpy(bytes_.get(), bytes + first, count - first);
  count_ += count;
}

const std::uint8_t* RxBacklog::Front(std::size_t& length) const {
  length = std::min(count_, kCapacity - front_);
  return length == 0 ? nullptr : bytes_.get() + front_;
}

void RxBacklog::Pop(std::size_t count) {
  front_ = (front_ + count) % kCapacity;
  count_ -= count;
  // Back to the start when empty, so that the next bytes lie in one piece and reuse pages already
  // touched.
  if (count_ == 0) front_ = 0;
}

void RxBacklog::Clear() {
  front_ = 0;
  count_ = 0;
}

}  // namespace serial
