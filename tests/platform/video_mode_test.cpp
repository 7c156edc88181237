/*
 * Checks the conversion between mode words and row counts in both directions, the fallback to 25
 * rows, and the filter for text modes. The high byte carries the row count, and the low byte
 * passes through.
 */
#include "platform/video_mode.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct ModeRows {
  std::uint16_t Mode;
  int Rows;
};

constexpr ModeRows kModes[] = {
    {0x0003, 25}, {0x0203, 28}, {0x2003, 30}, {0x2203, 34},
    {0x1103, 43}, {0x0103, 50}, {0x2103, 60},
};

TEST(VideoMode, RowsOfEachModeAndTheModeOfEachRowCount) {
  for (const ModeRows& m : kModes) {
    EXPECT_EQ(RowsOfMode(m.Mode), m.Rows) << std::hex << m.Mode;
    EXPECT_EQ(ModeOfRows(m.Rows), m.Mode) << m.Rows;
    EXPECT_TRUE(IsTableMode(m.Mode)) << std::hex << m.Mode;
  }
}

TEST(VideoMode, RowsAreTakenFromTheHighByteOnly) {
  EXPECT_EQ(RowsOfMode(0x0107), 50);
  EXPECT_EQ(RowsOfMode(0x2102), 60);
  // 43 rows give the high byte 11h, and the second argument becomes the low byte.
  EXPECT_EQ(ModeOfRows(43, 0x07), 0x1107);
}

TEST(VideoMode, UnknownValuesFallBackTo25Rows) {
  EXPECT_EQ(RowsOfMode(0x4403), 25);
  EXPECT_EQ(RowsOfMode(0xFF03), 25);
  for (std::uint16_t mode : {0x4403, 0xFF03, 0x0403, 0x1003})
    EXPECT_FALSE(IsTableMode(mode)) << std::hex << mode;
  EXPECT_EQ(ModeOfRows(40), 0x0003);
  EXPECT_EQ(ModeOfRows(0), 0x0003);
  // 51 rows are in no table entry, so the high byte is 0 while the low byte 07h is kept.
  EXPECT_EQ(ModeOfRows(51, 0x07), 0x0007);
}

// Low bytes 02h, 03h and 07h pass with their high byte; anything else becomes 0003h whole, so
// 0104h loses its 50 rows too.
TEST(VideoMode, FixCrtModeKeepsTextModesOnly) {
  struct Case {
    std::uint16_t Mode, Fixed;
  };
  const Case cases[] = {
      {0x0003, 0x0003}, {0x0103, 0x0103}, {0x0007, 0x0007}, {0x0002, 0x0002}, {0x2102, 0x2102},
      {0x0001, 0x0003}, {0x0104, 0x0003}, {0x0013, 0x0003}, {0x0300, 0x0003},
  };
  for (const Case& c : cases) EXPECT_EQ(FixCrtMode(c.Mode), c.Fixed) << std::hex << c.Mode;
}

}  // namespace
}  // namespace platform
