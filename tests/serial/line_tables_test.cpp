/*
 * Checks how a port's divisor and line control byte become a speed name, a framing name and a
 * SerialLine, and how a port gets its device path. The name lookups answer nullptr for values they
 * do not list, while LineFor still decodes such values, so both answers are tested.
 */
#include "serial/line_tables.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace serial {
namespace {

using platform::SerialParity;

TEST(SpeedName, NamesTheDivisorsOfTheTable) {
  struct Case {
    std::uint8_t Divisor;
    const char* Name;
  };
  const Case cases[] = {{96, "1200"}, {48, "2400"}, {24, "4800"}, {16, "7200"},
                        {12, "9600"}, {8, "14400"}, {6, "19200"}, {4, "28800"},
                        {3, "38400"}, {2, "57600"}, {1, "115200"}};
  for (const Case& c : cases) {
    ASSERT_NE(SpeedName(c.Divisor), nullptr) << int{c.Divisor};
    EXPECT_STREQ(SpeedName(c.Divisor), c.Name);
    // The name's number and LineFor's result must agree: both are 115200 / divisor, so 96 gives
    // 1200 and 16 gives 7200.
    EXPECT_EQ(LineFor(c.Divisor, 0x03).Baud, std::atoi(c.Name)) << c.Name;
  }
  for (std::uint8_t divisor : {0, 5, 7, 95, 97, 255})
    EXPECT_EQ(SpeedName(divisor), nullptr) << int{divisor};
}

TEST(FramingName, LooksAtTheLowSixBitsOnly) {
  // 0x1A is 011010 in binary: the low bits 10 mean 7 data bits, bit 2 clear means one stop bit,
  // bits 3 and 4 set mean even parity.
  EXPECT_STREQ(FramingName(0x1A), "7E1");
  EXPECT_STREQ(FramingName(0x1E), "7E2");
  EXPECT_STREQ(FramingName(0x03), "8N1");
  EXPECT_STREQ(FramingName(0x5A), "7E1");  // break bit
  EXPECT_STREQ(FramingName(0x83), "8N1");  // divisor latch bit
  EXPECT_EQ(FramingName(0x00), nullptr);
  EXPECT_EQ(FramingName(0x0A), nullptr);  // 7O1
}

TEST(LineFor, DecodesTheLineControlByte) {
  struct Case {
    std::uint8_t LineControl;
    int DataBits;
    SerialParity Parity;
    int StopBits;
  };
  const Case cases[] = {
      {0x1A, 7, SerialParity::Even, 1},  {0x1E, 7, SerialParity::Even, 2},
      {0x03, 8, SerialParity::None, 1},  {0x00, 5, SerialParity::None, 1},
      {0x0B, 8, SerialParity::Odd, 1},   {0x2B, 8, SerialParity::Mark, 1},
      {0x3B, 8, SerialParity::Space, 1}, {0xC7, 8, SerialParity::None, 2},
  };
  for (const Case& c : cases) {
    platform::SerialLine line = LineFor(12, c.LineControl);
    EXPECT_EQ(line.Baud, 9600);
    EXPECT_EQ(line.DataBits, c.DataBits) << std::hex << int{c.LineControl};
    EXPECT_EQ(line.Parity, c.Parity) << std::hex << int{c.LineControl};
    EXPECT_EQ(line.StopBits, c.StopBits) << std::hex << int{c.LineControl};
  }
  // A zero divisor must not be divided by; it gives 0 baud, a speed SerialDevice::Open refuses.
  EXPECT_EQ(LineFor(0, 0x03).Baud, 0);
  EXPECT_EQ(LineFor(5, 0x03).Baud, 23040);  // outside the table, programmed all the same
}

TEST(DevicePath, ComesFromTheEnvironmentOrTheDefault) {
  unsetenv("KORVELT_COM1");
  setenv("KORVELT_COM2", "", 1);
  EXPECT_EQ(DevicePath(false), "/dev/ttyS0");
  EXPECT_EQ(DevicePath(true), "/dev/ttyS1");
  // The same calls must now answer differently, so a path cached from the first call would fail
  // here.
  setenv("KORVELT_COM1", "/dev/ttyUSB0", 1);
  setenv("KORVELT_COM2", "/tmp/line", 1);
  EXPECT_EQ(DevicePath(false), "/dev/ttyUSB0");
  EXPECT_EQ(DevicePath(true), "/tmp/line");
  EXPECT_STREQ(PortFor(false).Name, "COM1");
  EXPECT_STREQ(PortFor(true).Name, "COM2");
  unsetenv("KORVELT_COM1");
  unsetenv("KORVELT_COM2");
}

}  // namespace
}  // namespace serial
