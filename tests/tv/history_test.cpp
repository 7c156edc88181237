// THistory with its window and viewer: the icon, opening the list from the
// linked input line by Down or a click, choosing (Enter, double click) and
// cancelling, where the list appears, and recording the line's text.
#include "tv/history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tv/control_fixture.h"
#include "tv/app_palette.h"
#include "tv/history_list.h"
#include "tv/input_line.h"

using namespace platform;

namespace {

constexpr std::uint8_t kList = 7;

class HistoryTest : public ControlTest {
 protected:
  HistoryTest() {
    ClearHistory();
    dialog->Insert(link);
    dialog->Insert(history);
    dialog->Insert(other);
    app.DeskTop->Select();  // as in a running program, events reach the desktop
    Show();
    link->Select();
  }
  ~HistoryTest() override {
    dialog->Hide();  // not drawn while it is taken apart
    ClearHistory();
  }

  std::vector<std::string> List() const {
    std::vector<std::string> texts;
    for (int i = 0; i < HistoryCount(kList); ++i) texts.push_back(HistoryStr(kList, i));
    return texts;
  }
  // Runs then, once, when the history window waits for input.
  void WhenOpen(std::function<void()> then) {
    app.OnIdle = [this, then] {
      if (opened || dialog->Current == link || dialog->Current == other) return;
      opened = true;
      then();
    };
  }
  std::string ScreenText(const TView& v, int x, int y, int n) const {
    TPoint p = At(v, x, y);
    return Row(p.y).substr(static_cast<std::size_t>(p.x), static_cast<std::size_t>(n));
  }

  TInputLine* link = new TInputLine(TRect(3, 2, 20, 3), 30);
  THistory* history = new THistory(TRect(20, 2, 23, 3), link, kList);
  TInputLine* other = new TInputLine(TRect(3, 5, 20, 6), 30);
  bool opened = false;
  const TPalette& pal = AppColorPalette();
};

TEST_F(HistoryTest, TheIconIsAnArrowBetweenTwoSides) {
  EXPECT_EQ(ScreenText(*history, 0, 0, 3), "\xDE\x19\xDD");
  TPoint side = At(*history, 0, 0), arrow = At(*history, 1, 0);
  EXPECT_EQ(AttrAt(side.x, side.y), pal[54]);
  EXPECT_EQ(AttrAt(arrow.x, arrow.y), pal[53]);
}

TEST_F(HistoryTest, DownInTheLineListsTheHistoryAndEnterTakesTheFocusedEntry) {
  HistoryAdd(kList, "one");
  HistoryAdd(kList, "two");
  link->Data = "three";
  std::vector<std::string> shown;
  std::uint8_t focusedAttr = 0, normalAttr = 0;
  WhenOpen([&] {
    // The list lies over the line: its first entry on the line's row.
    for (int y = 0; y < 4; ++y) shown.push_back(ScreenText(*link, 1, y, 6));
    TPoint f = At(*link, 1, 1), n = At(*link, 1, 0);
    focusedAttr = AttrAt(f.x, f.y);
    normalAttr = AttrAt(n.x, n.y);
    input.PushKey(kbEnter);
  });
  Key(kbDown);
  ASSERT_TRUE(opened);
  EXPECT_EQ(shown, (std::vector<std::string>{"three ", "two   ", "one   ", "      "}));
  EXPECT_EQ(focusedAttr, pal[51]);
  EXPECT_EQ(normalAttr, pal[50]);
  EXPECT_EQ(link->Data, "two");  // the second entry was focused: the first is the line's own
  EXPECT_EQ(link->SelStart, 0);
  EXPECT_EQ(link->SelEnd, 3);
  EXPECT_EQ(List(), (std::vector<std::string>{"three", "two", "one"}));
  EXPECT_EQ(dialog->Current, link);
}

TEST_F(HistoryTest, EscClosesTheListAndLeavesTheLineAsItWas) {
  HistoryAdd(kList, "old");
  link->Data = "typed";
  WhenOpen([&] {
    input.PushKey(kbDown);
    input.PushKey(kbEsc);
  });
  Key(kbDown);
  ASSERT_TRUE(opened);
  EXPECT_EQ(link->Data, "typed");
  EXPECT_EQ(List(), (std::vector<std::string>{"typed", "old"}));
}

TEST_F(HistoryTest, AClickOnTheIconOpensTheListAndADoubleClickChooses) {
  for (const char* s : {"c", "b", "a"}) HistoryAdd(kList, s);
  other->Select();
  WhenOpen([&] {
    PushClick(At(*link, 2, 2));  // the third entry, "c"
    PushClick(At(*link, 2, 2));
  });
  PushClick(At(*history, 1, 0));
  TEvent e;
  app.GetEvent(e);
  app.HandleEvent(e);
  ASSERT_TRUE(opened);
  EXPECT_EQ(link->Data, "c");
  EXPECT_EQ(dialog->Current, link);  // the click moved the focus to the line
}

TEST_F(HistoryTest, AChosenEntryIsCutToTheLinesLength) {
  auto* shortLine = new TInputLine(TRect(3, 8, 10, 9), 4);
  auto* shortHistory = new THistory(TRect(10, 8, 13, 9), shortLine, kList);
  dialog->Insert(shortLine);
  dialog->Insert(shortHistory);
  shortLine->Select();
  HistoryAdd(kList, "abcdefgh");
  WhenOpen([&] { input.PushKey(kbEnter); });
  Key(kbDown);
  ASSERT_TRUE(opened);
  EXPECT_EQ(shortLine->Data, "abcd");
}

TEST_F(HistoryTest, DownOpensNothingWhenTheLinkIsNotFocused) {
  other->Select();
  TEvent e = Key(kbDown);
  EXPECT_EQ(app.IdleCalls, 0);
  EXPECT_FALSE(opened);
  EXPECT_EQ(e.what, evKeyDown);
}

TEST_F(HistoryTest, TheLinesTextIsRecordedWhenItLosesFocusOrOnRequest) {
  struct Case {
    const char* name;
    std::uint16_t command;
    bool fromLink;
    bool recorded;
  };
  const Case cases[] = {
      {"focus leaves the link", cmReleasedFocus, true, true},
      {"focus leaves another view", cmReleasedFocus, false, false},
      {"record request", cmRecordHistory, false, true},
      {"focus arrives", cmReceivedFocus, true, false},
  };
  for (const Case& c : cases) {
    ClearHistory();
    link->Data = "text";
    Message(dialog, evBroadcast, c.command,
            c.fromLink ? static_cast<void*>(link) : static_cast<void*>(other));
    EXPECT_EQ(HistoryCount(kList), c.recorded ? 1 : 0) << c.name;
  }
  ClearHistory();
  link->Data = "moving on";
  other->Select();
  EXPECT_EQ(List(), (std::vector<std::string>{"moving on"}));
  link->Data = "";
  link->Select();
  other->Select();
  EXPECT_EQ(HistoryCount(kList), 1);  // an empty text is not recorded
}

}  // namespace
