#include "serial/rx_ring.h"

#include <gtest/gtest.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/unique_fd.h"

namespace serial {
namespace {

std::vector<std::uint8_t> Pattern(std::size_t count, std::size_t from = 0) {
  std::vector<std::uint8_t> bytes(count);
  for (std::size_t i = 0; i < count; ++i)
    bytes[i] = static_cast<std::uint8_t>((from + i) * 7 % 251);
  return bytes;
}

struct TakenRun {
  std::uint16_t Start = 0, Count = 0;
};

class RxRingTest : public ::testing::Test {
 protected:
  TakenRun Take() {
    TakenRun run;
    ring.TakeReceived(run.Start, run.Count);
    return run;
  }
  // Stores count bytes of the pattern continuing at from.
  void Put(std::size_t count, std::size_t from) {
    std::vector<std::uint8_t> bytes = Pattern(count, from);
    ASSERT_LE(count, ring.Room());
    ring.Put(bytes.data(), count);
  }
  std::vector<std::uint8_t> BytesOf(const TakenRun& run) const {
    return {ring.RxBuffer.begin() + run.Start, ring.RxBuffer.begin() + run.Start + run.Count};
  }

  RxRing ring;
};

TEST_F(RxRingTest, TakeReceivedEndsARunAtTheWrap) {
  Put(8000, 0);
  TakenRun first = Take();
  EXPECT_EQ(first.Start, 0);
  EXPECT_EQ(first.Count, 8000);
  EXPECT_EQ(Take().Count, 0);
  Put(292, 8000);
  EXPECT_EQ(ring.RxHead.load(), 100);

  TakenRun tail = Take();
  EXPECT_EQ(tail.Start, 8000);
  EXPECT_EQ(tail.Count, 192);
  EXPECT_EQ(BytesOf(tail), Pattern(192, 8000));
  TakenRun wrapped = Take();
  EXPECT_EQ(wrapped.Start, 0);
  EXPECT_EQ(wrapped.Count, 100);
  EXPECT_EQ(BytesOf(wrapped), Pattern(100, 8192));
  EXPECT_EQ(ring.TakePos(), 100);
}

// The writer may fill the ring up to the byte before the taking reader's
// position; the run last handed out stays untouched until the next call.
TEST_F(RxRingTest, RoomNeverReachesBytesTheTakingReaderHolds) {
  EXPECT_EQ(ring.Room(), RxRing::kSize - 1);
  Put(RxRing::kSize - 1, 0);
  EXPECT_EQ(ring.Room(), 0u);

  TakenRun run = Take();
  EXPECT_EQ(run.Count, RxRing::kSize - 1);
  EXPECT_EQ(ring.Room(), 0u) << "the run just handed out is still being read";
  EXPECT_EQ(Take().Count, 0);
  EXPECT_EQ(ring.Room(), RxRing::kSize - 1);

  Put(300, 8191);  // wraps to head 299
  TakenRun tail = Take();
  EXPECT_EQ(tail.Count, 1);
  EXPECT_EQ(ring.Room(), RxRing::kSize - 1 - 300) << "the tail run and the unread 299 bytes";
  TakenRun front = Take();
  EXPECT_EQ(front.Count, 299);
  EXPECT_EQ(ring.Room(), RxRing::kSize - 1 - 299);
  EXPECT_EQ(BytesOf(front), Pattern(299, 8192));
}

// A writer without room asks for a signal; the taking reader's next call
// that takes a run or gives room back sends it, once per request.
TEST_F(RxRingTest, EveryCallThatTakesOrGivesRoomSignalsAWaitingWriter) {
  platform::UniqueFd signal(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC));
  ring.SetTakeSignal(signal.Get());
  auto signalled = [&] {
    std::uint64_t count = 0;
    return read(signal.Get(), &count, sizeof count) == sizeof count;
  };
  Put(RxRing::kSize - 1, 0);
  Take();
  EXPECT_FALSE(signalled()) << "nobody asked";
  ring.WantTake();
  Take();
  EXPECT_TRUE(signalled()) << "gave the run's room back";
  ring.WantTake();
  Take();
  EXPECT_FALSE(signalled()) << "nothing to take, nothing to give back";
  Put(10, 0);
  Take();
  EXPECT_TRUE(signalled()) << "the request still stood: took a run";
  Take();
  EXPECT_FALSE(signalled()) << "answered requests are done with";
}

TEST_F(RxRingTest, ResetEmptiesTheRingAndDropsARequest) {
  platform::UniqueFd signal(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC));
  ring.SetTakeSignal(signal.Get());
  Put(100, 0);
  ring.WantTake();
  ring.Reset();
  EXPECT_EQ(ring.RxHead.load(), 0);
  EXPECT_EQ(ring.TakePos(), 0);
  EXPECT_EQ(ring.Room(), RxRing::kSize - 1);
  EXPECT_EQ(Take().Count, 0);
  Put(1, 0);
  Take();
  std::uint64_t count = 0;
  EXPECT_LT(read(signal.Get(), &count, sizeof count), 0);
}

// A direct reader that falls a ring behind loses the overwritten bytes and
// reads on from what is there now; the writer was never held back by it.
TEST_F(RxRingTest, ADirectReaderFallsBehindWithoutHoldingTheWriter) {
  const std::uint16_t from = 8190;
  std::size_t total = 0;
  while (total < 10000) {
    std::size_t part = std::min<std::size_t>(ring.Room(), 10000 - total);
    Put(part, total);
    total += part;
    Take();
    Take();
  }
  std::vector<std::uint8_t> seen;
  const std::uint16_t head = ring.RxHead.load();
  for (std::uint16_t i = from; i != head; i = (i + 1) & RxRing::kMask) seen.push_back(ring.At(i));
  // From 8190 over the wrap to head 10000 - 8192 = 1808: the latest bytes.
  EXPECT_EQ(head, 1808);
  EXPECT_EQ(seen, Pattern(RxRing::kSize - 8190 + 1808, 8190));
  EXPECT_EQ(ring.At(RxRing::kSize + 5), ring.RxBuffer[5]) << "an index is taken modulo the ring";
}

}  // namespace
}  // namespace serial
