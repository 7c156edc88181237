// The receive ring: 8192 bytes that one writer (the receiver) fills, read by
// a taking reader (TakeReceived, the terminal device) and by direct readers
// with indexes of their own (RxReader, the terminal screen). The writer never
// overwrites what the taking reader may still read; a direct reader that
// falls a whole ring behind loses bytes instead.
#pragma once
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>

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

  // The byte at index for a direct reader, which may read a byte while the
  // writer replaces it (after falling a ring behind).
  std::uint8_t At(std::uint16_t index) const;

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
  // Counts the calls of TakeReceived that took bytes or gave room back. A
  // writer without room notes it, makes sure the taking reader comes again,
  // and waits for it to change.
  std::uint32_t Takes() const { return takes_.load(); }
  // Sleeps until Takes() differs from mark; false when StopWaiting ended it.
  bool WaitForTake(std::uint32_t mark);
  // Ends every WaitForTake at once, and the ones to come, until Reset.
  void StopWaiting();

 private:
  std::uint16_t takePos_ = 0;               // the taking reader's; its thread only
  std::atomic<std::uint16_t> keepFrom_{0};  // the writer stops before this byte
  std::atomic<std::uint32_t> takes_{0};
  std::mutex mutex_;
  std::condition_variable taken_;
  bool stopped_ = false;  // under mutex_
};

// A direct reader: its own index into the ring, never holding the writer back.
class RxReader {
 public:
  explicit RxReader(const RxRing& ring, std::uint16_t index = 0)
      : ring_(ring), index_(index & RxRing::kMask) {}

  // The next byte, if the writer has stored one past the index.
  bool Next(std::uint8_t& byte);
  std::uint16_t Index() const { return index_; }
  // After a reopening, which empties the ring, the index must go back to 0.
  void SetIndex(std::uint16_t index) { index_ = index & RxRing::kMask; }

 private:
  const RxRing& ring_;
  std::uint16_t index_;
};

}  // namespace serial
