#include "serial/com_mode.h"

#include <gtest/gtest.h>

#include <string>

#include "serial/line_tables.h"

namespace serial {
namespace {

// Every menu entry's text is what its command opens.
TEST(ComModeMenu, EachEntryOpensWhatItsTextSays) {
  ASSERT_EQ(ComModeMenu().size(), 12u);
  for (const ComModeMenuEntry& entry : ComModeMenu()) {
    ComOpening opening = OpeningFor(entry.Command);
    std::string text = std::string(PortFor(opening.UseCom2).Name) + " " +
                       SpeedName(opening.Divisor) + " " + FramingName(opening.LineControl);
    EXPECT_EQ(text, entry.Text) << std::hex << entry.Command;
    EXPECT_EQ(ModeForCommand(entry.Command, 0xFF00), entry.Command);
  }
}

TEST(OpeningFor, MapsTheBitsOfTheMode) {
  struct Case {
    std::uint16_t Mode;
    bool Com2;
    std::uint8_t Divisor, LineControl;
  };
  const Case cases[] = {
      {0xFF00, false, 96, 0x1A}, {0xFF11, false, 12, 0x1E}, {0xFF82, true, 96, 0x03},
      {0xFF90, true, 12, 0x1A},  {0xFF93, true, 12, 0x00},  // framing bits 3: no command makes it
  };
  for (const Case& c : cases) {
    ComOpening o = OpeningFor(c.Mode);
    EXPECT_EQ(o.UseCom2, c.Com2) << std::hex << c.Mode;
    EXPECT_EQ(o.Divisor, c.Divisor) << std::hex << c.Mode;
    EXPECT_EQ(o.LineControl, c.LineControl) << std::hex << c.Mode;
  }
}

TEST(ModeForCommand, StepsTheCurrentMode) {
  struct Case {
    std::uint16_t Command, Current, Result;
  };
  const Case cases[] = {
      {cmNextFraming, 0xFF90, 0xFF91}, {cmNextFraming, 0xFF91, 0xFF92},
      {cmNextFraming, 0xFF92, 0xFF90},  // 8N1 wraps to 7E1, not to the unused 3
      {cmNextFraming, 0xFF02, 0xFF00}, {cmSwapPort, 0xFF10, 0xFF90},
      {cmSwapPort, 0xFF92, 0xFF12},    {cmSwapSpeed, 0xFF90, 0xFF80},
      {cmSwapSpeed, 0xFF01, 0xFF11},   {0xFF81, 0xFF10, 0xFF81},  // a menu command is the mode
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ModeForCommand(c.Command, c.Current), c.Result)
        << std::hex << c.Command << " on " << c.Current;
  }
  EXPECT_EQ(ModeForCommand(0xFE03, 0xFF90), std::nullopt);
  EXPECT_EQ(ModeForCommand(1000, 0xFF90), std::nullopt);
}

TEST(AvoidMouse, MovesOffThePortOfTheMouseLine) {
  struct Case {
    std::uint16_t Mode;
    std::uint8_t MouseIrq;
    std::uint16_t Result;
  };
  const Case cases[] = {
      {0xFF12, 4, 0xFF92},  // mouse on COM1's line: COM1 9600 8N1 opens COM2
      {0xFF90, 3, 0xFF10},  // mouse on COM2's line
      {0xFF90, 4, 0xFF90}, {0xFF12, 3, 0xFF12},
      {0xFF90, 0, 0xFF90},  // no mouse line known (always so on Linux)
      {0xFF00, 0, 0xFF00}, {0xFF81, 5, 0xFF81},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AvoidMouse(c.Mode, c.MouseIrq), c.Result)
        << std::hex << c.Mode << " irq " << int{c.MouseIrq};
  }
}

}  // namespace
}  // namespace serial
