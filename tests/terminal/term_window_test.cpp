// The terminal window as built: its layout, the port opening, the size
// limit and the scroll commands.
#include <gtest/gtest.h>

#include "core/commands.h"
#include "core/program_state.h"
#include "terminal/command_history.h"
#include "terminal/command_line.h"
#include "terminal/term_device.h"
#include "tests/terminal/transmit_fixture.h"
#include "tv/scroll_bar.h"

namespace {

TEST_F(TransmitTest, WindowIsBuiltOverTheScreenWithTheCommandLineFocused) {
  EXPECT_EQ(window->Title, "KORVELT");
  EXPECT_EQ(window->Number, 1);
  EXPECT_EQ(window->Flags, wfMove | wfGrow | wfZoom);
  EXPECT_NE(window->Options & ofTileable, 0);
  EXPECT_FALSE(window->GetState(sfShadow));
  EXPECT_EQ(window->Palette, wpCyanWindow);
  EXPECT_EQ(window->GetBounds(), TRect(0, 0, 80, 25));
  ASSERT_NE(window->Device, nullptr);
  // The screen takes 78 columns and 22 rows, from row 2 down. Row 1 above it is shared by the
  // command line and the history button, which meet at column 76 without overlapping.
  EXPECT_EQ(window->Device->GetBounds(), TRect(1, 2, 79, 24));
  EXPECT_EQ(window->CmdLine->GetBounds(), TRect(1, 1, 76, 2));
  EXPECT_EQ(window->CmdHistory->GetBounds(), TRect(76, 1, 79, 2));
  EXPECT_TRUE(window->CmdLine->ScrollKeys);
  EXPECT_EQ(window->Current, window->CmdLine);
  for (std::uint8_t pos : window->Device->PromptPos) EXPECT_EQ(pos, 1);
  EXPECT_TRUE(window->PortResult.Ok) << window->PortResult.Error;
  EXPECT_EQ(window->PortResult.Settings.Port, "COM1");
  EXPECT_TRUE(window->Device->Port.IsOpen());
  TPoint min, max;
  window->SizeLimits(min, max);
  EXPECT_EQ(min, (TPoint{16, 6}));
}

// A stored mouse on COM1's line (a PC with a serial mouse) does not keep
// COM1 from being chosen: the line is COM1, and the setting is 0 again.
TEST_F(TransmitTest, AStoredSerialMouseNeverTakesAPort) {
  Config.MouseIrq = 4;
  window->Device->Port.Close();  // the line is opened exclusively
  auto* second = new TTermWindow(kCom1Fast8N1, pacing, portWaiter);
  owner.Insert(second);
  EXPECT_EQ(Config.MouseIrq, 0);
  EXPECT_EQ(second->PortResult.Mode, kCom1Fast8N1);
  EXPECT_TRUE(second->PortResult.Ok) << second->PortResult.Error;
  EXPECT_EQ(second->PortResult.Settings.Port, "COM1");
}

TEST_F(TransmitTest, PortThatCannotBeOpenedIsReportedAndSendingDoesNothing) {
  // This replaces the pseudo-terminal path that the fixture set, and it must happen before the
  // window is built, because the constructor opens the port. The fixture's destructor unsets the
  // variable again.
  setenv("KORVELT_COM1", "/nonexistent/korvelt-tty", 1);
  auto* failed = new TTermWindow(kCom1Fast8N1, pacing, portWaiter);
  owner.Insert(failed);
  EXPECT_FALSE(failed->PortResult.Ok);
  EXPECT_NE(failed->PortResult.Error.find("/nonexistent/korvelt-tty"), std::string::npos);
  failed->SendText("ABC", kLineClear, true);
  // With CharDelay at 1 every byte that goes out leaves a sleep in the log, so an empty log shows
  // that neither the letters nor a terminator were paced out.
  EXPECT_TRUE(pacing.Sleeps.empty());
}

TEST_F(TransmitTest, ScrollCommandsMoveTheScrollBackByLinesAndPages) {
  TScrollBar* bar = window->Device->VScrollBar;
  struct Case {
    std::uint16_t Command;
    int Value;
  };
  for (Case c : {Case{cmScrollLineDown, 11}, Case{cmScrollLineUp, 9}, Case{cmScrollPageDown, 15},
                 Case{cmScrollPageUp, 5}}) {
    SCOPED_TRACE(c.Command);
    // Each case starts from value 10 in the range 0 to 20, with a page step of 5 and a line step
    // of 1. The results are therefore 10+1=11, 10-1=9, 10+5=15 and 10-5=5.
    bar->SetParams(10, 0, 20, 5, 1);
    TEvent event = Command(evTermCommand, c.Command);
    EXPECT_EQ(event.what, evNothing);
    EXPECT_EQ(bar->Value, c.Value);
  }
  // At the upper end a page down would give 25, but the bar holds the value at its maximum of 20.
  // The command comes as evCommand here, so both event classes are covered.
  bar->SetParams(20, 0, 20, 5, 1);
  Command(evCommand, cmScrollPageDown);
  EXPECT_EQ(bar->Value, 20);
}

TEST_F(TransmitTest, ScrollKeysOnTheCommandLineScrollTheScrollBack) {
  TScrollBar* bar = window->Device->VScrollBar;
  bar->SetParams(10, 0, 20, 5, 1);
  Key(evKeyDown, kbUp);
  // The command line has the focus and only posts the scroll command to the owner, so the bar does
  // not move until the posted event is handed back to the window. The values run 10-1=9 and then
  // 9+5=14.
  DeliverPosted();
  EXPECT_EQ(bar->Value, 9);
  Key(evKeyDown, kbPgDn);
  DeliverPosted();
  EXPECT_EQ(bar->Value, 14);
  // Scroll keys stay local: the exchange must not receive a byte for them.
  EXPECT_EQ(Sent(), "");
}

}  // namespace
