/*
 * Checks that the MemAvailable line of meminfo text comes out in bytes, that unusable text gives
 * zero and that the running machine reports some memory.
 */
#include "platform/memory.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Memory, ParsesMemAvailableInBytes) {
  const char* meminfo =
      "MemTotal:       16303156 kB\n"
      "MemFree:         1210428 kB\n"
      "MemAvailable:    9876543 kB\n"
      "Buffers:          512000 kB\n";
  EXPECT_EQ(ParseMemAvailable(meminfo), 9876543ull * 1024);
}

TEST(Memory, NothingUsableGivesZero) {
  // A number without its kB unit, as in the last text, counts as unusable too.
  const char* texts[] = {
      "",
      "MemTotal:       16303156 kB\nMemFree:         1210428 kB\n",
      "MemAvailable:\n",
      "MemAvailable:    lots kB\n",
      "MemAvailable:    1234\n",
  };
  for (const char* text : texts) EXPECT_EQ(ParseMemAvailable(text), 0u) << text;
}

TEST(Memory, ReadsThisMachine) { EXPECT_GT(AvailableMemory(), 0u); }

}  // namespace
}  // namespace platform
