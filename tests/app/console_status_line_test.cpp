// The console's status line: its place, the items of each link mode with
// their keys and commands, the indicator texts taken from the settings and
// the batch state, the drawn row, and clicks on the label items.
#include "app/console_status_line.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/batch_state.h"
#include "core/commands.h"
#include "core/program_state.h"
#include "tests/tv/test_app.h"
#include "tests/tv/tv_fixture.h"

namespace {

using namespace platform;  // key codes, mouse buttons and input kinds

// These values also index the expected commands in KeysBecomeTheCommandsOfTheLinkMode, so they
// must stay 0, 1 and 2 in the order mmc, mpt, vax.
constexpr std::uint8_t kMmc = 0, kMpt = 1, kVax = 2;

// The line takes its texts from global state at the moment it is built. The helpers therefore
// build a fresh line on each call, and a test sets Config or the batch state before calling them.
class ConsoleStatusLineTest : public TvTest {
 protected:
  ConsoleStatusLineTest() { Reset(); }
  ~ConsoleStatusLineTest() override {
    ResetProgramState();
    ResetBatchState();
  }

  // The state after start-up with the port opened on COM2, 9600, 7E1.
  static void Reset() {
    // The resets come before the labels because they put the settings back to their defaults.
    // Tests with several cases call Reset again so that nothing from one case reaches the next.
    ResetProgramState();
    ResetBatchState();
    Config.PortLabel.Assign("COM2");
    Config.SpeedLabel.Assign("9600");
    Config.FramingLabel.Assign("7E1");
  }
  static std::unique_ptr<TStatusLine> Build() {
    return std::unique_ptr<TStatusLine>(BuildStatusLine(TRect(0, 0, 80, 25)));
  }
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    auto line = Build();
    // The texts are copied, tilde marks included, because the line is deleted when this function
    // returns.
    for (const TStatusItem* p = line->Items; p != nullptr; p = p->Next) texts.push_back(p->Text);
    return texts;
  }
  // The command a key becomes on the line; 0 when no item takes it.
  static std::uint16_t CommandOfKey(std::uint16_t key) {
    TEvent e = MakeKeyEvent(key);
    // HandleEvent rewrites the event in place: a key that belongs to an item turns the key event
    // into a command event. A key that no item claims leaves it a key event, which gives 0.
    Build()->HandleEvent(e);
    return e.what == evCommand ? e.message.command : 0;
  }
};

TEST_F(ConsoleStatusLineTest, LiesInTheLastRowAcrossTheWholeWidth) {
  struct Case {
    int width, height;
  };
  // The row is the height less one, so 25 lines put it at 24 and 43 lines at 42.
  for (Case c : {Case{80, 25}, Case{132, 43}}) {
    std::unique_ptr<TStatusLine> line(BuildStatusLine(TRect(0, 0, c.width, c.height)));
    EXPECT_EQ(line->Origin.x, 0);
    EXPECT_EQ(line->Origin.y, c.height - 1);
    EXPECT_EQ(line->Size.x, c.width);
    EXPECT_EQ(line->Size.y, 1);
  }
}

TEST_F(ConsoleStatusLineTest, OneDefinitionServesEveryHelpContext) {
  auto line = Build();
  ASSERT_NE(line->Defs, nullptr);
  EXPECT_EQ(line->Defs->Min, 0);
  // The range 0 to 0xFFFF covers all 16-bit help contexts, so no second definition is needed.
  EXPECT_EQ(line->Defs->Max, 0xFFFF);
  EXPECT_EQ(line->Defs->Next, nullptr);
}

TEST_F(ConsoleStatusLineTest, ItemTextsFollowTheLinkMode) {
  struct Case {
    std::uint8_t mode;
    std::vector<std::string> texts;
  };
  // Three positions differ between the modes: 2 (password or MM), 7 (AUTO) and 8 (the mode name).
  // The MMC text " AUTO " has no tildes because there it is a label without a hot key.
  const Case cases[] = {
      {kMmc,
       {"~F9~Break", "~C~ancel", "PS~W~", "~F7~Force", "NO~B~AT", "~L~OFF", "~P~OFF", " AUTO ",
        "~M~MC", "COM2", "9600", "7E1"}},
      {kMpt,
       {"~F9~Break", "~C~ancel", "MM ", "~F7~Force", "NO~B~AT", "~L~OFF", "~P~OFF", "NO~A~UTO",
        "~M~PT", "COM2", "9600", "7E1"}},
      {kVax,
       {"~F9~Break", "~C~ancel", "MM ", "~F7~Force", "NO~B~AT", "~L~OFF", "~P~OFF", "NO~A~UTO",
        "VAX", "COM2", "9600", "7E1"}},
  };
  for (const Case& c : cases) {
    Config.LinkMode = c.mode;
    EXPECT_EQ(Texts(), c.texts) << "link mode " << int{c.mode};
  }
}

TEST_F(ConsoleStatusLineTest, KeysBecomeTheCommandsOfTheLinkMode) {
  struct Case {
    std::uint16_t key;
    std::uint16_t mmc, mpt, vax;  // 0: the key is not taken
  };
  const Case cases[] = {
      {kbF9, cmBreak, cmBreak, cmBreak},
      {kbAltC, cmCancelLine, cmCancelLine, cmCancelVax},
      {kbAltW, cmSendPassword, cmSendMM, cmSendMM},
      {kbF7, cmForce, cmForce, cmForce},
      {kbAltB, cmBatchStatus, cmBatchStatus, cmBatchStatus},
      {kbAltL, cmLogStatus, cmLogStatus, cmLogStatus},
      {kbAltP, cmPrinter, cmPrinter, cmPrinter},
      {kbAltA, 0, cmAutoMode, cmAutoMode},
      {kbAltM, cmLinkMode, cmLinkMode, cmLinkMode},
      {kbNoKey, 0, 0, 0},  // the label items have no key
  };
  // kbNoKey checks that an event without a key does not match a label, whose key code is also 0.
  // Alt+A is free in MMC, where position 7 is a label, and Alt+C issues a different command in
  // VAX.
  for (const Case& c : cases) {
    const std::uint16_t expected[] = {c.mmc, c.mpt, c.vax};
    for (std::uint8_t mode : {kMmc, kMpt, kVax}) {
      Config.LinkMode = mode;
      EXPECT_EQ(CommandOfKey(c.key), expected[mode])
          << "key " << std::hex << c.key << " link mode " << int{mode};
    }
  }
}

TEST_F(ConsoleStatusLineTest, IndicatorsShowTheStateWhenBuilt) {
  struct Case {
    const char* what;
    std::function<void()> set;
    std::size_t item;  // 0-based position in the line
    std::string text;
  };
  // Position 4 is shared by the batch state and the WAIT countdown. A WaitEnd other than 0 means
  // that a WAIT runs, and its seconds then replace the batch text even while a batch is running.
  // They are padded on the left to five characters, so 42 becomes "   42", but a longer number is
  // not cut.
  const Case cases[] = {
      {"batch running at level 3",
       [] {
         BatchState = kBatchRunning;
         BatchLevel = 3;
       },
       4, "~B~RUN3"},
      {"batch paused", [] { BatchState = kBatchPaused; }, 4, "~B~WAIT"},
      {"WAIT runs: seconds right-aligned",
       [] {
         BatchState = kBatchRunning;
         WaitEnd = 50000;
         WaitLeft = 42;
       },
       4, "   42"},
      {"WAIT of five digits",
       [] {
         WaitEnd = 1;
         WaitLeft = 86399;
       },
       4, "86399"},
      {"WAIT longer than the field is kept whole",
       [] {
         WaitEnd = 1;
         WaitLeft = -123456;
       },
       4, "-123456"},
      {"WaitLeft without a WAIT is not shown", [] { WaitLeft = 42; }, 4, "NO~B~AT"},
      {"logging to a file", [] { Config.LogMode = 1; }, 5, "~L~GON"},
      {"automatic log", [] { Config.LogMode = 2; }, 5, "~L~GAU"},
      {"unknown log mode", [] { Config.LogMode = 200; }, 5, "~L~OFF"},
      {"printer echo on", [] { Config.PrinterOn = true; }, 6, "~P~RON"},
      {"AUTO on in MPT",
       [] {
         Config.LinkMode = kMpt;
         Config.AutoMode = true;
       },
       7, " ~A~UTO "},
      {"AUTO on in VAX",
       [] {
         Config.LinkMode = kVax;
         Config.AutoMode = true;
       },
       7, " ~A~UTO "},
      {"MMC shows the fixed label whatever AutoMode",
       [] {
         Config.LinkMode = kMmc;
         Config.AutoMode = false;
       },
       7, " AUTO "},
      {"unknown link mode shows MMC", [] { Config.LinkMode = 7; }, 8, "~M~MC"},
      {"port label", [] { Config.PortLabel.Assign("COM1"); }, 9, "COM1"},
      {"speed label", [] { Config.SpeedLabel.Assign("1200"); }, 10, "1200"},
      {"framing label", [] { Config.FramingLabel.Assign("8N1"); }, 11, "8N1"},
  };
  for (const Case& c : cases) {
    // Without this a WaitEnd left by one case would keep hiding the batch text in those that
    // follow.
    Reset();
    c.set();
    std::vector<std::string> texts = Texts();
    // Must be an assertion that stops the test, since the next line indexes up to position 11.
    ASSERT_EQ(texts.size(), 12u) << c.what;
    EXPECT_EQ(texts[c.item], c.text) << c.what;
  }
}

TEST_F(ConsoleStatusLineTest, TheAutoItemOfMmcIsALabel) {
  auto line = Build();
  const TStatusItem* item = line->Items;
  // Seven steps from the first item reach position 7, the AUTO item. The mode is MMC, the default
  // after Reset.
  for (int i = 0; i < 7; ++i) item = item->Next;
  EXPECT_EQ(item->KeyCode, 0);
  EXPECT_EQ(item->Command, cmAutoLabel);
}

// An application with the console's status line in its last row.
class StatusLineAppTest : public ConsoleStatusLineTest {
 protected:
  // The application takes over the new line. Calling this again replaces the line, which is how a
  // changed state reaches the screen.
  void Install() { app.SetStatusLine(BuildStatusLine(TRect(0, 0, 80, 25))); }
  // The command a click at column x of the last row gives; 0 for none.
  std::uint16_t Click(int x) {
    // The release is queued together with the press, so that the line finds it when it follows the
    // mouse. Row 24 is the last row of a 25-line screen.
    input.PushMouse(InputKind::MouseDown, x, 24, mbLeftButton);
    input.PushMouse(InputKind::MouseUp, x, 24, 0);
    // No HandleEvent call is needed: the application passes the click to the status line inside
    // GetEvent, and the command comes back from a later call. The limit of four ends the loop when
    // a click gives no command.
    for (int i = 0; i < 4; ++i) {
      TEvent e;
      app.GetEvent(e);
      if (e.what == evCommand) return e.message.command;
    }
    return 0;
  }
  // A text that is not in the row gives npos, which becomes -1 as an int; the caller's check for x
  // >= 0 catches that.
  int ColumnOf(const std::string& text) { return static_cast<int>(Row(24).find(text)); }

  TTestApp app;
};

TEST_F(StatusLineAppTest, EveryItemIsDrawnAndFillsTheRow) {
  struct Case {
    std::function<void()> set;
    std::string row;
  };
  // Each item is drawn with a blank on both sides: twelve texts of 56 characters in all plus 24
  // blanks fill exactly 80 columns. That is why texts sharing a position have the same visible
  // length, for example "MM " with its trailing blank beside "PSW". A longer text would push the
  // last labels out of the row.
  const Case cases[] = {
      {[] {}, " F9Break  Cancel  PSW  F7Force  NOBAT  LOFF  POFF   AUTO   MMC  COM2  9600  7E1 "},
      {[] {
         Config.LinkMode = kVax;
         Config.AutoMode = true;
         WaitEnd = 1;
         WaitLeft = 42;
       },
       " F9Break  Cancel  MM   F7Force     42  LOFF  POFF   AUTO   VAX  COM2  9600  7E1 "},
      {[] {
         Config.LinkMode = kMpt;
         BatchState = kBatchRunning;
         BatchLevel = 2;
         Config.LogMode = 2;
         Config.PrinterOn = true;
       },
       " F9Break  Cancel  MM   F7Force  BRUN2  LGAU  PRON  NOAUTO  MPT  COM2  9600  7E1 "},
  };
  for (const Case& c : cases) {
    Reset();
    c.set();
    Install();
    EXPECT_EQ(Row(24), c.row);
  }
}

TEST_F(StatusLineAppTest, ClickingTheLabelsStepsTheComMode) {
  Install();
  struct Case {
    const char* label;
    std::uint16_t command;
  };
  // The labels are looked up as drawn, without tildes. "AUTO" yields cmAutoLabel and not
  // cmAutoMode because the line is built in MMC mode.
  const Case cases[] = {{"COM2", 0xFE00},
                        {"9600", 0xFE01},
                        {"7E1", 0xFE02},
                        {"AUTO", cmAutoLabel},
                        {"NOBAT", cmBatchStatus}};
  for (const Case& c : cases) {
    int x = ColumnOf(c.label);
    ASSERT_GE(x, 0) << c.label;
    EXPECT_EQ(Click(x), c.command) << c.label;
  }
}

}  // namespace
