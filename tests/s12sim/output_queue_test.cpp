#include "output_queue.h"

#include <gtest/gtest.h>

namespace s12sim {
namespace {

constexpr std::int64_t kMs = 1000000;

// Writes everything ready at nowNs, as the line would take it.
std::string WriteAll(OutputQueue& queue, std::int64_t nowNs) {
  std::string written;
  for (std::string_view ready = queue.Ready(nowNs); !ready.empty(); ready = queue.Ready(nowNs)) {
    written += ready;
    queue.Consume(ready.size(), nowNs);
  }
  return written;
}

TEST(OutputQueue, UnpacedBytesGoInOrder) {
  OutputQueue queue(0);
  queue.Append("AB", false);
  // An empty part must not show up as an empty Ready, or WriteAll would stop before "CD".
  queue.Append("", false);
  queue.Append("CD", true);  // no rate: paced parts are not held back
  EXPECT_EQ(queue.WaitNs(0), 0);
  EXPECT_EQ(WriteAll(queue, 0), "ABCD");
  EXPECT_TRUE(queue.Empty());
  EXPECT_EQ(queue.WaitNs(0), -1);
}

TEST(OutputQueue, PartialWritesKeepTheRest) {
  OutputQueue queue(0);
  queue.Append("HELLO", false);
  queue.Consume(2, 0);
  EXPECT_EQ(queue.Ready(0), "LLO");
}

TEST(OutputQueue, PacedBytesFollowTheRate) {
  OutputQueue queue(1000);  // one byte per millisecond
  queue.Append("0123456789", true);
  std::string written = WriteAll(queue, 100 * kMs);
  // The first byte goes at once and starts the schedule, so the next is due at 101 ms and half a
  // millisecond brings nothing.
  EXPECT_EQ(written, "0");
  EXPECT_EQ(queue.WaitNs(100 * kMs), 1 * kMs);
  written += WriteAll(queue, 100 * kMs + kMs / 2);
  EXPECT_EQ(written, "0");
  written += WriteAll(queue, 104 * kMs);
  EXPECT_EQ(written, "01234");  // bytes due at 101..104 ms
  written += WriteAll(queue, 109 * kMs);
  EXPECT_EQ(written, "0123456789");
}

// Output that fell behind while bytes waited (the simulator was not run)
// catches up on up to a second of lag; an idle line, with nothing to send or
// paused, earns nothing.
TEST(OutputQueue, LagCatchesUpAnIdleLineEarnsNothing) {
  OutputQueue queue(1000);
  queue.Append(std::string(2000, 'x'), true);
  EXPECT_EQ(WriteAll(queue, 0).size(), 1u);
  EXPECT_EQ(WriteAll(queue, 5 * kMs).size(), 5u);      // the bytes due at 1..5 ms
  EXPECT_EQ(WriteAll(queue, 300 * kMs).size(), 295u);  // a lag of 295 ms
  EXPECT_EQ(WriteAll(queue, 2000 * kMs).size(), 1u);   // a lag of 1.7 s starts afresh
  queue.SetPaused(true);
  queue.SetPaused(false);
  EXPECT_EQ(WriteAll(queue, 2500 * kMs).size(), 1u) << "a pause earns nothing";

  OutputQueue drained(1000);
  drained.Append("ab", true);
  EXPECT_EQ(WriteAll(drained, 0), "a");
  EXPECT_EQ(WriteAll(drained, 1 * kMs), "b");
  drained.Append(std::string(10, 'y'), true);
  EXPECT_EQ(WriteAll(drained, 300 * kMs), "y") << "an empty queue earns nothing";
}

TEST(OutputQueue, PauseHoldsEverything) {
  OutputQueue queue(0);
  queue.Append("DATA", false);
  queue.SetPaused(true);
  EXPECT_TRUE(queue.Ready(0).empty());
  // Data is waiting, but no passing of time will release it, so the wait is the same as for an
  // empty queue.
  EXPECT_EQ(queue.WaitNs(0), -1);
  queue.SetPaused(false);
  EXPECT_EQ(WriteAll(queue, 0), "DATA");
}

TEST(OutputQueue, UnpacedAfterPacedWaitsItsTurn) {
  OutputQueue queue(1000);
  queue.Append("ab", true);
  queue.Append("\x03", false);
  EXPECT_EQ(WriteAll(queue, 0), "a");
  // The unpaced byte goes out together with "b" and does not wait for a time of its own at 2 ms.
  EXPECT_EQ(WriteAll(queue, 1 * kMs), "b\x03");
}

}  // namespace
}  // namespace s12sim
