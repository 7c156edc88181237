// The receive ring: 8192 bytes that one writer (the receiver) fills, read by
// a taking reader (TakeReceived, the terminal device) and by direct readers
// with indexes of their own (At, the terminal screen's interpreter). The
// writer never overwrites what the taking reader may still read; a direct
// reader that falls a whole ring behind loses bytes instead, and can tell
// so from the count of bytes written.
#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace serial {

class RxRing {
 public:
  static constexpr std::size_t kSize = 8192;
  static constexpr std::uint16_t kMask = kSize - 1;

  // Readers: RxHead is where the next byte will be stored; the bytes from a
  // reader's index up to RxHead are new to it. Load RxHead before reading
  // the bytes it covers.
  std::array<std::uint8_t, kSize> RxBuffer{};
  std::atomic<std::uint16_t> RxHead{0};
  // Bytes stored since the last Reset, counted before RxHead moves past
  // them; a direct reader that has read n of them and finds Written - n at
  // least kSize has been lapped. Resets counts the Resets, so a reader
  // sees that the count started again.
  std::atomic<std::uint64_t> Written{0};
  std::atomic<std::uint32_t> Resets{0};

  // The byte at index for a direct reader, which may read a byte while the
  // writer replaces it (after falling a ring behind): single bytes are read
  // atomically, relaxed, as the writer stores them (ordering comes from
  // RxHead).
  std::uint8_t At(std::uint16_t index) const {
    return std::atomic_ref<std::uint8_t>(const_cast<std::uint8_t&>(RxBuffer[index & kMask]))
        .load(std::memory_order_relaxed);
  }

  // The next run of new bytes for the taking reader as one contiguous piece
  // of RxBuffer, bytes start .. start + count - 1 (count 0: nothing new). A
  // run ends at the end of the buffer; the rest comes with the next call.
  // The bytes of the run stay as they are until the next call, which gives
  // their room back to the writer.
  void TakeReceived(std::uint16_t& start, std::uint16_t& count);
  std::uint16_t TakePos() const { return takePos_; }

  // Empties the ring; only while no writer runs.
  void Reset();

  // Writer: how many bytes may be stored now without touching bytes the
  // taking reader still holds (at most kSize - 1).
  std::size_t Room() const;
  // Stores count <= Room() bytes and then publishes them through RxHead.
  void Put(const std::uint8_t* bytes, std::size_t count);
  // A writer without room asks for a signal: the next call of TakeReceived
  // that takes a run or gives room back then writes 1 to the eventfd of
  // SetTakeSignal. The writer tests Room() again after asking, so that a
  // take between its test and its request is not missed.
  void WantTake() { wantTake_.store(true); }
  // The eventfd for WantTake; set while no writer runs (-1: none).
  void SetTakeSignal(int eventFd) { takeSignal_ = eventFd; }

 private:
  std::uint16_t takePos_ = 0;               // the taking reader's; its thread only
  std::atomic<std::uint16_t> keepFrom_{0};  // the writer stops before this byte
  std::atomic<bool> wantTake_{false};
  int takeSignal_ = -1;
};

}  // namespace serial
