// ShortString: cutting to capacity, and a stored form that never lets a text
// reach past its field.
#include "core/short_string.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

using Field6 = std::array<std::uint8_t, 7>;

TEST(ShortString, AssignKeepsAtMostTheCapacity) {
  ShortString<6> s("COM2");
  EXPECT_EQ(s.Str(), "COM2");
  EXPECT_EQ(s.Length(), 4u);
  s.Assign("1234567890");
  EXPECT_EQ(s.Str(), "123456");
  s.Assign("");
  EXPECT_EQ(s.Length(), 0u);
}

TEST(ShortString, WritesLengthByteThenTextThenZeros) {
  Field6 bytes;
  // The filler shows that Write itself sets the zeros after the text; a zeroed array would hide
  // bytes it left untouched.
  bytes.fill(0xEE);
  ShortString<6>("7E1").Write(bytes);
  EXPECT_EQ(bytes, (Field6{3, '7', 'E', '1', 0, 0, 0}));
}

TEST(ShortString, ReadsOnlyTheBytesTheLengthByteCounts) {
  ShortString<6> s;
  // The length byte 2 ends the text after "AB"; the four letters behind it are ignored.
  s.Read(Field6{2, 'A', 'B', 'C', 'D', 'E', 'F'});
  EXPECT_EQ(s.Str(), "AB");
}

TEST(ShortString, ALengthByteAboveTheCapacityIsClamped) {
  // 7 is the first length past the capacity of 6. The text is then all six bytes, and Write stores
  // 6 rather than the length that was read.
  for (std::uint8_t length : {7, 200, 255}) {
    ShortString<6> s;
    s.Read(Field6{length, 'A', 'B', 'C', 'D', 'E', 'F'});
    EXPECT_EQ(s.Str(), "ABCDEF") << int{length};
    Field6 out{};
    s.Write(out);
    EXPECT_EQ(out[0], 6) << int{length};
  }
}

TEST(ShortString, KeepsEveryCp437Byte) {
  // The count of 4 is needed because the text begins with a zero byte, where a plain C string
  // would end.
  ShortString<4> s(std::string("\x00\x80\xFF\x11", 4));
  std::array<std::uint8_t, 5> bytes{};
  s.Write(bytes);
  EXPECT_EQ(bytes, (std::array<std::uint8_t, 5>{4, 0x00, 0x80, 0xFF, 0x11}));
  ShortString<4> back;
  back.Read(bytes);
  EXPECT_EQ(back, s);
}

}  // namespace
