// Keys typed into the terminal windows become bytes on the line by link mode.
#include <gtest/gtest.h>

#include "terminal/command_line.h"
#include "terminal/term_device.h"
#include "tests/terminal/transmit_fixture.h"

namespace {

struct KeyCase {
  const char* Name;
  std::uint8_t LinkMode;
  bool CursorApp;
  bool KeypadApp;
  std::uint16_t KeyCode;
  std::string Bytes;
};

const KeyCase kKeyCases[] = {
    {"MMC Enter sends LF", kLinkMmc, false, false, kbEnter, "\x0A"},
    {"MPT Enter sends CR", kLinkMpt, false, false, kbEnter, "\x0D"},
    {"VAX Enter sends CR", kLinkVax, false, false, kbEnter, "\x0D"},
    {"MMC letter upper-cased", kLinkMmc, false, false, 0x1E61, "A"},
    {"VAX letter upper-cased", kLinkVax, false, false, 0x1E61, "A"},
    {"MPT period is only a character without AUTO", kLinkMpt, false, false, 0x342E, "."},
    {"MMC period ends the command", kLinkMmc, false, false, 0x342E, ".\x0A"},
    {"VAX Up in application mode", kLinkVax, true, false, kbUp, "\x1BOA"},
    {"VAX Up in normal mode", kLinkVax, false, false, kbUp, "\x1B[A"},
    {"VAX Left in application mode", kLinkVax, true, false, kbLeft, "\x1BOD"},
    {"VAX Home ignores cursor mode", kLinkVax, true, false, kbHome, "\x1B[1~"},
    {"MMC Up sends nothing", kLinkMmc, false, false, kbUp, ""},
    {"VAX Shift+F1", kLinkVax, false, false, 0x5400, "\x1BOP"},
    {"VAX Shift+F5 sends nothing", kLinkVax, false, false, 0x5800, ""},
    {"VAX Ctrl+F10", kLinkVax, false, false, 0x6700, "\x1B[34~"},
    {"VAX keypad 5 in keypad mode", kLinkVax, false, true, 0x4C35, "\x1BOu"},
    {"VAX keypad 5 in numeric mode", kLinkVax, false, false, 0x4C35, "5"},
    {"VAX keypad period in keypad mode", kLinkVax, false, true, 0x532E, "\x1BOn"},
    {"MMC keypad period is DEL and ends", kLinkMmc, false, false, 0x532E, "\x7F\x0A"},
    {"MMC Del", kLinkMmc, false, false, kbDel, "\x7F"},
    {"MPT Del", kLinkMpt, false, false, kbDel, "\x7F"},
    {"VAX Del", kLinkVax, false, false, kbDel, "\x1B[3~"},
    {"MMC Backspace", kLinkMmc, false, false, kbBack, "\x08"},
    {"MPT Backspace", kLinkMpt, false, false, kbBack, "\x08"},
    {"VAX Backspace is DEL", kLinkVax, false, false, kbBack, "\x7F"},
    {"MPT key without character", kLinkMpt, false, false, 0x3B00, ""},
};

TEST_F(TransmitTest, KeysPassedFromTheScreenWindowSendByLinkMode) {
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.Name);
    Config.LinkMode = c.LinkMode;
    Config.CursorKeyAppMode = c.CursorApp;
    Config.KeypadAppMode = c.KeypadApp;
    TEvent event = MakeKeyEvent(c.KeyCode);
    event.what = evTermKey;
    window->HandleEvent(event);
    EXPECT_EQ(event.what, evNothing);
    EXPECT_EQ(Sent(), c.Bytes);
  }
}

TEST_F(TransmitTest, KeysTypedIntoTheWindowItselfSendLikePassedKeys) {
  // With the scroll-back focused, a function key reaches the window.
  window->Device->Select();
  Config.LinkMode = kLinkVax;
  Key(evKeyDown, 0x5400);
  Key(evKeyDown, 0x1E61);
  EXPECT_EQ(Sent(), "\x1BOPA");
}

TEST_F(TransmitTest, TypedLineFollowsTheKeysAndGoesToTheHistoryOnEnter) {
  Config.LinkMode = kLinkMpt;
  window->Device->Select();
  for (std::uint16_t key : {0x1E61, 0x3062, 0x2E63, 0x2D78, 0x0E08, 0x2064, 0x011B}) Key(evKeyDown, key);
  // Typed in lower case, kept so; the backspace took the x; Esc is dropped.
  EXPECT_EQ(window->TypedLine, "abcd");
  Key(evKeyDown, kbEnter);
  EXPECT_EQ(Sent(), std::string("ABCX\x08" "D\x1B\x0D"));
  EXPECT_EQ(window->TypedLine, "");
  ASSERT_EQ(HistoryCount(kCommandHistoryId), 1);
  EXPECT_EQ(HistoryStr(kCommandHistoryId, 0), "abcd");
}

TEST_F(TransmitTest, SendKeyLineModesDecideWhatEnterDoesToTypedLine) {
  struct Case {
    std::uint8_t LineMode;
    const char* Left;
    int Recorded;
  };
  for (Case c : {Case{kLineClear, "", 0}, Case{kLineRecord, "", 1}, Case{kLineKeep, "abcd", 0}}) {
    SCOPED_TRACE(static_cast<int>(c.LineMode));
    ClearHistory();
    window->TypedLine = "abcd";
    window->SendKey(kCr, 0, c.LineMode, false);
    EXPECT_EQ(window->TypedLine, c.Left);
    EXPECT_EQ(HistoryCount(kCommandHistoryId), c.Recorded);
    EXPECT_EQ(Sent(), "\x0A");
  }
}

}  // namespace
