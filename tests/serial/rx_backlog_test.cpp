/*
 * Checks that the receive backlog is a circular byte queue: Push appends, Front shows the oldest
 * bytes as one contiguous run, and Pop removes them. A run ends where the storage ends, so wrapped
 * content takes two rounds of Front and Pop to read.
 */
#include "serial/rx_backlog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace serial {
namespace {

std::vector<std::uint8_t> Bytes(std::size_t count, std::uint8_t from) {
  std::vector<std::uint8_t> bytes(count);
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(from + i);
  return bytes;
}

// Empties the backlog and notes the length of each run in pieces. The bytes are copied before Pop
// gives up their place, and a length of 0 ends the loop.
std::vector<std::uint8_t> PopAll(RxBacklog& backlog, std::vector<std::size_t>& pieces) {
  std::vector<std::uint8_t> got;
  for (;;) {
    std::size_t length = 0;
    const std::uint8_t* front = backlog.Front(length);
    if (length == 0) return got;
    pieces.push_back(length);
    got.insert(got.end(), front, front + length);
    backlog.Pop(length);
  }
}

// Bytes come out in order across the end of the storage, in two pieces there.
TEST(RxBacklogTest, KeepsTheOrderAcrossTheEndOfItsStorage) {
  RxBacklog backlog;
  std::vector<std::uint8_t> filler(RxBacklog::kCapacity - 10, 0);
  backlog.Push(filler.data(), filler.size());
  std::size_t length = 0;
  backlog.Front(length);
  backlog.Pop(length - 5);  // 5 bytes stay, 10 from the end
  std::vector<std::uint8_t> more = Bytes(30, 1);
  // The first 10 bytes fill the storage to its end and 20 wrap to the start, so the runs are 5 +
  // 10 = 15 and then 20.
  backlog.Push(more.data(), more.size());
  EXPECT_EQ(backlog.Size(), 35u);
  EXPECT_EQ(backlog.Free(), RxBacklog::kCapacity - 35);

  std::vector<std::size_t> pieces;
  std::vector<std::uint8_t> expected(5, 0);
  expected.insert(expected.end(), more.begin(), more.end());
  EXPECT_EQ(PopAll(backlog, pieces), expected);
  EXPECT_EQ(pieces, (std::vector<std::size_t>{15, 20}));
  EXPECT_TRUE(backlog.Empty());
}

TEST(RxBacklogTest, HoldsItsWholeCapacityAndClearsToEmpty) {
  RxBacklog backlog;
  std::vector<std::uint8_t> full = Bytes(RxBacklog::kCapacity, 7);
  backlog.Push(full.data(), full.size());
  EXPECT_EQ(backlog.Free(), 0u);
  std::vector<std::size_t> pieces;
  EXPECT_EQ(PopAll(backlog, pieces), full);
  backlog.Push(full.data(), 3);
  backlog.Clear();
  EXPECT_TRUE(backlog.Empty());
  // Starts at 1 so that the check below proves Front writes the 0 itself.
  std::size_t length = 1;
  EXPECT_EQ(backlog.Front(length), nullptr);
  EXPECT_EQ(length, 0u);
}

}  // namespace
}  // namespace serial
