#include "serial/rx_ring.h"

#include <unistd.h>

#include <algorithm>

namespace serial {

namespace {

// Single bytes a lagging direct reader may read at the same time are stored
// atomically (relaxed: ordering comes from RxHead).
void StoreBytes(std::uint8_t* to, const std::uint8_t* from, std::size_t count) {
#pragma GCC unroll 8
  for (std::size_t i = 0; i < count; ++i)
    std::atomic_ref<std::uint8_t>(to[i]).store(from[i], std::memory_order_relaxed);
}

}  // namespace

void RxRing::TakeReceived(std::uint16_t& start, std::uint16_t& count) {
  std::uint16_t head = RxHead.load(std::memory_order_acquire);
  start = takePos_;
  count = 0;
  if (takePos_ < head) {
    count = head - takePos_;
    takePos_ = head;
  } else if (takePos_ > head) {  // the writer has wrapped
    count = static_cast<std::uint16_t>(kSize - takePos_);
    takePos_ = 0;
  }
  if (count == 0 && keepFrom_.load() == start) return;
  keepFrom_.store(start);  // the previous run is done with
  // Both sequentially consistent: either the writer's second test of Room()
  // sees the new keepFrom_, or this sees its request.
  if (wantTake_.exchange(false) && takeSignal_ >= 0) {
    std::uint64_t one = 1;
    ssize_t ignored = write(takeSignal_, &one, sizeof one);
    static_cast<void>(ignored);
  }
}

void RxRing::Reset() {
  RxHead = 0;
  Written = 0;
  ++Resets;
  takePos_ = 0;
  keepFrom_ = 0;
  wantTake_ = false;
}

std::size_t RxRing::Room() const {
  std::uint16_t head = RxHead.load(std::memory_order_relaxed);
  return (keepFrom_.load() - head - 1) & kMask;
}

void RxRing::Put(const std::uint8_t* bytes, std::size_t count) {
  std::uint16_t head = RxHead.load(std::memory_order_relaxed);
  std::size_t first = std::min(count, kSize - head);  // up to the end of the buffer
  StoreBytes(RxBuffer.data() + head, bytes, first);
  StoreBytes(RxBuffer.data(), bytes + first, count - first);
  Written.fetch_add(count, std::memory_order_release);
  RxHead.store(static_cast<std::uint16_t>((head + count) & kMask), std::memory_order_release);
}

}  // namespace serial
