// The command lines: when a typed command is handed on as cmSendTypedLine,
// and the scroll keys of the terminal window's line.
#include "terminal/command_line.h"

#include <gtest/gtest.h>

#include "core/commands.h"
#include "core/program_state.h"
#include "core/send_line.h"
#include "terminal/command_end.h"
#include "terminal/command_history.h"
#include "terminal/line_down_notice.h"
#include "tests/terminal/term_fixture.h"
#include "tests/tv/control_fixture.h"
#include "tests/tv/tv_fixture.h"
#include "tv/history_list.h"

namespace {

// Each test starts with an empty history and an empty SendLine, which outlive a single test. Keys
// are given to owner rather than to the line itself, and owner's event log shows what the line
// posted in answer.
class CommandLineTest : public TvTest {
 protected:
  CommandLineTest() {
    ResetProgramState();
    ClearHistory();
    SendLine.clear();
    owner.SetState(sfFocused, true);
  }
  // The new line is selected so that keys given to owner reach it. The pointer is overwritten on
  // each call, so a test that makes several lines deletes the one it has before asking for the
  // next.
  void MakeLine(bool scrollKeys) {
    line = new TCommandLine(TRect(0, 0, 40, 1), kCommandLineMax, scrollKeys);
    owner.Insert(line);
    line->Select();
  }
  // The event is returned as the views left it: what is evNothing when one of them consumed the
  // key.
  TEvent Press(std::uint16_t keyCode) {
    TEvent event = MakeKeyEvent(keyCode);
    owner.HandleEvent(event);
    return event;
  }
  // Enter has its own key code; any other character is sent as a code with an empty high byte, so
  // 'a' gives 0x0061. The cast to an unsigned byte comes first because a negative char would
  // otherwise spread its sign into the high byte.
  void Type(const std::string& keys) {
    for (char c : keys)
      Press(c == '\r' ? static_cast<std::uint16_t>(kbEnter) : static_cast<std::uint8_t>(c));
  }

  TEventLog owner;
  TCommandLine* line = nullptr;
};

// With MMC the semicolon ends the command and is sent with it. With MPT and no AUTO it is plain
// text, and only Enter hands the line on; Enter itself is not part of the text sent.
TEST_F(CommandLineTest, TerminatorsHandTheLineOnByLinkModeAndAuto) {
  struct Case {
    const char* Name;
    std::uint8_t LinkMode;
    bool Auto;
    const char* Keys;
    const char* Sent;  // null: nothing posted
    const char* Left;
  };
  const Case cases[] = {
      {"MMC semicolon", kLinkMmc, false, "abc;", "abc;", ""},
      {"MMC question mark", kLinkMmc, false, "dsp?", "dsp?", ""},
      {"MMC less-than", kLinkMmc, false, "x<", "x<", ""},
      {"MPT semicolon without AUTO", kLinkMpt, false, "abc;", nullptr, "abc;"},
      {"MPT Enter", kLinkMpt, false, "abc;\r", "abc;", ""},
      {"MPT semicolon with AUTO", kLinkMpt, true, "abc;", "abc;", ""},
      {"VAX period with AUTO", kLinkVax, true, "ab.", "ab.", ""},
      {"VAX Enter on an empty line", kLinkVax, false, "\r", "", ""},
      {"plain text", kLinkMmc, false, "abc", nullptr, "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Config.LinkMode = c.LinkMode;
    Config.AutoMode = c.Auto;
    MakeLine(true);
    owner.Events.clear();
    // A marker: it must survive when nothing is posted, and must give way even to the empty text
    // that Enter sends from an empty VAX line.
    SendLine = "old";
    Type(c.Keys);
    if (c.Sent == nullptr) {
      EXPECT_TRUE(owner.Events.empty());
      EXPECT_EQ(SendLine, "old");
    } else {
      ASSERT_EQ(owner.Events.size(), 1u);
      EXPECT_EQ(owner.Events[0].what, evTermCommand);
      EXPECT_EQ(owner.Events[0].message.command, cmSendTypedLine);
      EXPECT_EQ(SendLine, c.Sent);
    }
    EXPECT_EQ(line->Data, c.Left);
    delete line;
  }
}

// While the line is down a command that ends stays on its line, as typed.
TEST_F(CommandLineTest, ACommandEndedWhileTheLineIsDownStaysOnTheLine) {
  struct Case {
    const char* Name;
    std::uint8_t LinkMode;
    const char* Keys;
    const char* Left;
  };
  // The semicolon that would have sent the MMC command is not kept, which leaves "abc". With MPT
  // it was text before Enter came, so it stays.
  const Case cases[] = {
      {"MMC semicolon", kLinkMmc, "abc;", "abc"},
      {"MPT Enter", kLinkMpt, "abc;\r", "abc;"},
  };
  // Static, because a lambda without captures can reach no ordinary local variable. It therefore
  // keeps its count from case to case and is set to 0 before each.
  static int boxes = 0;
  TellLineDownBox = [] { ++boxes; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Config.LinkMode = c.LinkMode;
    LineUp = false;
    MakeLine(true);
    owner.Events.clear();
    boxes = 0;
    Type(c.Keys);
    EXPECT_TRUE(owner.Events.empty()) << "nothing is handed on";
    EXPECT_EQ(line->Data, c.Left);
    EXPECT_EQ(boxes, 1) << "the operator is told once";
    LineUp = true;
    // Enter sends the kept command in both modes, also the MMC one that was first ended by its
    // semicolon.
    Type("\r");
    EXPECT_EQ(owner.Events.size(), 1u) << "sent once the line is back";
    delete line;
  }
  // The hook outlives the test, so it is taken out before other tests run.
  TellLineDownBox = nullptr;
}

TEST_F(CommandLineTest, ScrollKeysPostScrollCommandsOnlyWhenAskedAndAreAlwaysConsumed) {
  struct Case {
    std::uint16_t Key;
    std::uint16_t Command;
  };
  const Case cases[] = {{kbDown, cmScrollLineDown},
                        {kbUp, cmScrollLineUp},
                        {kbPgDn, cmScrollPageDown},
                        {kbPgUp, cmScrollPageUp}};
  for (bool scrollKeys : {true, false}) {
    MakeLine(scrollKeys);
    // Some text is on the line so that a key wrongly taken for editing would show in Data.
    Type("ab");
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "scroll keys " << scrollKeys << " key " << c.Key);
      owner.Events.clear();
      // The key is consumed whether or not it posts a scroll command, so it goes no further when
      // scrolling is off.
      EXPECT_EQ(Press(c.Key).what, evNothing);
      if (scrollKeys) {
        ASSERT_EQ(owner.Events.size(), 1u);
        EXPECT_EQ(owner.Events[0].what, evTermCommand);
        EXPECT_EQ(owner.Events[0].message.command, c.Command);
      } else {
        EXPECT_TRUE(owner.Events.empty());
      }
      EXPECT_EQ(line->Data, "ab");
    }
    delete line;
  }
}

// In VAX mode the cursor and paging keys go to the host as evTermKey (the
// editing keys only while the line is empty); with Shift they still scroll.
TEST_F(CommandLineTest, VaxModeHandsCursorAndPagingKeysToTheHost) {
  struct Case {
    const char* Name;
    std::uint8_t LinkMode;
    const char* Typed;
    std::uint16_t Key;
    std::uint8_t Shift;
    std::uint16_t Posted;  // the class posted, evNothing for none
    bool Keypad = false;   // KeypadAppMode
  };
  // The two codes for 5 share the low byte 0x35 and differ only in the high byte, so the character
  // alone does not tell the keypad from the top row. Only the keypad key goes to the host, and
  // only in application mode.
  const Case cases[] = {
      {"VAX Up", kLinkVax, "", kbUp, 0, evTermKey},
      {"VAX Up with text", kLinkVax, "ab", kbUp, 0, evTermKey},
      {"VAX PgDn", kLinkVax, "", kbPgDn, 0, evTermKey},
      {"VAX Left on an empty line", kLinkVax, "", kbLeft, 0, evTermKey},
      {"VAX Del on an empty line", kLinkVax, "", kbDel, 0, evTermKey},
      {"VAX Left edits a line with text", kLinkVax, "ab", kbLeft, 0, evNothing},
      {"VAX Shift+Up scrolls", kLinkVax, "", kbUp, kbLeftShift, evTermCommand},
      {"VAX Shift+PgUp scrolls", kLinkVax, "", kbPgUp, kbRightShift, evTermCommand},
      {"MMC Up scrolls", kLinkMmc, "", kbUp, 0, evTermCommand},
      {"MPT Left edits", kLinkMpt, "", kbLeft, 0, evNothing},
      {"VAX keypad 5 in application mode", kLinkVax, "ab", 0x4C35, 0, evTermKey, true},
      {"VAX keypad 5 in numeric mode", kLinkVax, "", 0x4C35, 0, evNothing},
      {"VAX top-row 5 in application mode", kLinkVax, "", 0x0635, 0, evNothing, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Config.LinkMode = c.LinkMode;
    Config.KeypadAppMode = c.Keypad;
    MakeLine(true);
    Type(c.Typed);
    owner.Events.clear();
    TEvent event = MakeKeyEvent(c.Key);
    event.keyDown.controlKeyState = c.Shift;
    owner.HandleEvent(event);
    // A key that posts nothing may still be used by the line as an edit, so neither its
    // consumption nor the text is checked for these cases.
    if (c.Posted == evNothing) {
      EXPECT_TRUE(owner.Events.empty());
    } else {
      EXPECT_EQ(event.what, evNothing);
      ASSERT_EQ(owner.Events.size(), 1u);
      EXPECT_EQ(owner.Events[0].what, c.Posted);
      if (c.Posted == evTermKey) {
        EXPECT_EQ(owner.Events[0].keyDown.keyCode, c.Key);
      }
    }
    if (c.Posted != evNothing) {
      EXPECT_EQ(line->Data, c.Typed);  // the line is left as it was
    }
    delete line;
  }
}

// Of the 300 characters only kCommandLineMax are kept. The terminator must still work on a full
// line, which makes SendLine one character longer than the line's own limit.
TEST_F(CommandLineTest, LongestCommandFillsSendLineWithItsTerminator) {
  Config.LinkMode = kLinkMmc;
  MakeLine(true);
  Type(std::string(300, 'x'));
  EXPECT_EQ(line->Data.size(), static_cast<std::size_t>(kCommandLineMax));
  Type(";");
  EXPECT_EQ(SendLine, std::string(kCommandLineMax, 'x') + ";");
}

// Notes each opening of the list instead of running it.
class ProbeHistory : public TCommandHistory {
 public:
  using TCommandHistory::TCommandHistory;
  // With no window returned there is no list to run, so HandleEvent comes back and the test can
  // look at the count.
  THistoryWindow* InitHistoryWindow(const TRect&) override {
    ++Opened;
    return nullptr;
  }
  int Opened = 0;
};

TEST_F(CommandLineTest, HistoryCommandSelectsTheLineAndOpensItsList) {
  MakeLine(true);
  Type("abcd");
  auto* history = new ProbeHistory(TRect(40, 0, 43, 1), line, kCommandHistoryId);
  owner.Insert(history);
  auto* other = new TInputLine(TRect(0, 2, 40, 3), 10);
  owner.Insert(other);
  // The selection is moved away from the command line first, so that its return on cmHistory can
  // be seen. The unrelated command must leave it here.
  other->Select();

  TEvent unrelated = MakeCommandEvent(evCommand, cmSendMM);
  history->HandleEvent(unrelated);
  EXPECT_EQ(history->Opened, 0);
  EXPECT_EQ(owner.Current, other);

  TEvent event = MakeCommandEvent(evCommand, cmHistory);
  history->HandleEvent(event);
  EXPECT_EQ(history->Opened, 1);
  EXPECT_EQ(event.what, evNothing);
  EXPECT_EQ(owner.Current, line);
  EXPECT_EQ(HistoryCount(kCommandHistoryId), 0);  // the text on the line was not sent
}

// While another view of its window has the focus, keys go one by one to
// the line: the command line says so instead of its text, and shows the text
// again once it has the focus back.
class DirectTypingTest : public ControlTest {
 protected:
  // The text the line shows (without its margin column).
  std::string Shown(const TCommandLine& line) const {
    TPoint p = At(line, 1, 0);
    return Row(p.y).substr(static_cast<std::size_t>(p.x),
                           static_cast<std::size_t>(line.Size.x - 2));
  }
};

TEST_F(DirectTypingTest, TheLineSaysWhenKeysGoStraightToTheLine) {
  auto* line = new TCommandLine(TRect(1, 1, 39, 2), kCommandLineMax, true);
  auto* direct = new TView(TRect(1, 2, 39, 10));
  // Without this option the view could not be selected and would never take the focus from the
  // line.
  direct->Options |= ofSelectable;
  dialog->Insert(line);
  dialog->Insert(direct);
  Show();
  line->Select();
  line->Data = "sl";
  // Data was set directly, not typed, so the line has to be drawn again. The blank after "sl" in
  // the check shows that the text ends there.
  line->DrawView();
  EXPECT_EQ(Shown(*line).substr(0, 3), "sl ");

  direct->Select();
  // The notice is cut to the 36 visible columns. The comparison needs a notice at least that long,
  // since a shorter one would not equal the full row.
  EXPECT_EQ(Shown(*line), std::string(kDirectTypingNotice).substr(0, Shown(*line).size()));
  // The notice is only drawn; the typed text stays in Data and comes back with the focus.
  EXPECT_EQ(line->Data, "sl");

  line->Select();
  EXPECT_EQ(Shown(*line).substr(0, 3), "sl ");
}

}  // namespace
