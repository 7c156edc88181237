// Keys typed into the terminal windows become bytes on the line by link mode.
#include <gtest/gtest.h>

#include "terminal/command_line.h"
#include "terminal/term_device.h"
#include "terminal/vax_keys.h"
#include "tests/terminal/transmit_fixture.h"

namespace {

// One key press, the link mode and key modes it is sent under, and the exact bytes expected on the
// line. KeyCode holds the scan code in the high byte and the character in the low one: 0x1E61 is
// scan 0x1E with 'a', while 0x5400 carries no character.
struct KeyCase {
  const char* Name;
  std::uint8_t LinkMode;
  bool CursorApp;
  bool KeypadApp;
  std::uint16_t KeyCode;
  // Compared whole with what Sent() returns; empty means that nothing went out ahead of the
  // sentinel. Sent() stops at the sentinel 0xFF, so that byte cannot be expected here.
  std::string Bytes;
};

// Some rows differ only in the scan code or in a mode. 0x342E and 0x532E are both a period, yet
// under kLinkMmc the first sends 2E 0A and the keypad's sends 7F 0A. 0x4C35 sends ESC O u with
// KeypadApp set and a plain 5 without it.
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

// One window serves all the rows, so each row sets all three Config fields, and Sent() empties the
// line before the next row starts.
TEST_F(TransmitTest, KeysPassedFromTheScreenWindowSendByLinkMode) {
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.Name);
    Config.LinkMode = c.LinkMode;
    Config.CursorKeyAppMode = c.CursorApp;
    Config.KeypadAppMode = c.KeypadApp;
    TEvent event = MakeKeyEvent(c.KeyCode);
    event.what = evTermKey;
    window->HandleEvent(event);
    // The window must consume the key even where the row expects no bytes.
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
  // The codes are a, b, c, x, Backspace, d and Esc. The line gets them all as they are typed,
  // letters in upper case, while TypedLine is edited locally: abcx loses its x, then takes the d.
  for (std::uint16_t key : {0x1E61, 0x3062, 0x2E63, 0x2D78, 0x0E08, 0x2064, 0x011B})
    Key(evKeyDown, key);
  // Typed in lower case, kept so; the backspace took the x; Esc is dropped.
  EXPECT_EQ(window->TypedLine, "abcd");
  Key(evKeyDown, kbEnter);
  // The literal is split because D is a hex digit: written together, \x08D would be read as a
  // single escape.
  EXPECT_EQ(Sent(), std::string("ABCX\x08"
                                "D\x1B\x0D"));
  EXPECT_EQ(window->TypedLine, "");
  // An assertion, so that entry 0 is not read from an empty history.
  ASSERT_EQ(HistoryCount(kCommandHistoryId), 1);
  EXPECT_EQ(HistoryStr(kCommandHistoryId, 0), "abcd");
}

TEST_F(TransmitTest, SendKeyLineModesDecideWhatEnterDoesToTypedLine) {
  struct Case {
    std::uint8_t LineMode;
    const char* Left;
    int Recorded;
  };
  // Clearing drops the line without a history entry, recording empties it and adds one, and
  // keeping leaves "abcd" in place with no entry. The byte sent is the same in all three: the CR
  // goes out as LF.
  for (Case c : {Case{kLineClear, "", 0}, Case{kLineRecord, "", 1}, Case{kLineKeep, "abcd", 0}}) {
    SCOPED_TRACE(static_cast<int>(c.LineMode));
    // Without this, the entry made by the kLineRecord case would still be counted in the kLineKeep
    // case.
    ClearHistory();
    window->TypedLine = "abcd";
    window->SendKey(kCr, 0, c.LineMode, false);
    EXPECT_EQ(window->TypedLine, c.Left);
    EXPECT_EQ(HistoryCount(kCommandHistoryId), c.Recorded);
    EXPECT_EQ(Sent(), "\x0A");
  }
}

// Every key of the VT220 tables: a wrong byte in any row would reach the host.
TEST(VaxKeysTest, EveryKeyWithoutACharacterSendsItsSequence) {
  struct Row {
    std::uint8_t Scan;
    const char* Normal;
    const char* Application;
  };
  // Only the four arrows, 0x48, 0x50, 0x4D and 0x4B, change with the mode. The numbers in the ~
  // sequences skip values, so they cannot be computed from the scan code: 0x5D gives 21 but 0x5E
  // gives 23.
  const Row rows[] = {
      {0x54, "\x1BOP", "\x1BOP"},
      {0x55, "\x1BOQ", "\x1BOQ"},
      {0x56, "\x1BOR", "\x1BOR"},
      {0x57, "\x1BOS", "\x1BOS"},
      {0x58, "", ""},  // Shift+F5 sends nothing
      {0x59, "\x1B[17~", "\x1B[17~"},
      {0x5A, "\x1B[18~", "\x1B[18~"},
      {0x5B, "\x1B[19~", "\x1B[19~"},
      {0x5C, "\x1B[20~", "\x1B[20~"},
      {0x5D, "\x1B[21~", "\x1B[21~"},
      {0x5E, "\x1B[23~", "\x1B[23~"},
      {0x5F, "\x1B[24~", "\x1B[24~"},
      {0x60, "\x1B[25~", "\x1B[25~"},
      {0x61, "\x1B[26~", "\x1B[26~"},
      {0x62, "\x1B[28~", "\x1B[28~"},
      {0x63, "\x1B[29~", "\x1B[29~"},
      {0x64, "\x1B[31~", "\x1B[31~"},
      {0x65, "\x1B[32~", "\x1B[32~"},
      {0x66, "\x1B[33~", "\x1B[33~"},
      {0x67, "\x1B[34~", "\x1B[34~"},
      {0x48, "\x1B[A", "\x1BOA"},
      {0x50, "\x1B[B", "\x1BOB"},
      {0x4D, "\x1B[C", "\x1BOC"},
      {0x4B, "\x1B[D", "\x1BOD"},
      {0x47, "\x1B[1~", "\x1B[1~"},
      {0x52, "\x1B[2~", "\x1B[2~"},
      {0x53, "\x1B[3~", "\x1B[3~"},
      {0x4F, "\x1B[4~", "\x1B[4~"},
      {0x49, "\x1B[5~", "\x1B[5~"},
      {0x51, "\x1B[6~", "\x1B[6~"},
      {0x3B, "", ""},  // F1 has no VT220 form here
      {0x00, "", ""},
  };
  for (const Row& r : rows) {
    // The scan is widened to int because a uint8_t would be streamed as a character, not as a hex
    // number.
    SCOPED_TRACE(testing::Message() << std::hex << int{r.Scan});
    EXPECT_EQ(VaxKeySequence(r.Scan, false), r.Normal);
    EXPECT_EQ(VaxKeySequence(r.Scan, true), r.Application);
  }
}

TEST(VaxKeysTest, EveryKeypadKeyHasItsApplicationSequence) {
  struct Row {
    std::uint8_t Scan;
    const char* Sequence;
  };
  // Digits 0 to 9 map to the letters p to y, so 5 (scan 0x4C) gives u, five after p. The scans
  // overlap those of the table above: 0x52 is ESC [ 2 ~ there and ESC O p here, so the caller has
  // to choose the right function for the key.
  const Row rows[] = {
      {0x52, "\x1BOp"},
      {0x4F, "\x1BOq"},
      {0x50, "\x1BOr"},
      {0x51, "\x1BOs"},
      {0x4B, "\x1BOt"},
      {0x4C, "\x1BOu"},
      {0x4D, "\x1BOv"},
      {0x47, "\x1BOw"},
      {0x48, "\x1BOx"},
      {0x49, "\x1BOy"},
      {0x4A, "\x1BOm"},
      {0x37, "\x1BOl"},
      {0x53, "\x1BOn"},
      {0x4E, "\x1BOM"},
      // The digits and signs of the main keyboard are not the keypad's.
      {0x02, ""},
      {0x0C, ""},
      {0x0D, ""},
      {0x09, ""},
      {0x00, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << std::hex << int{r.Scan});
    EXPECT_EQ(KeypadSequence(r.Scan), r.Sequence);
  }
}

}  // namespace
