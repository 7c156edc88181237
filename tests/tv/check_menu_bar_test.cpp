// The check-mark menu bar: names prepared for a mark, finding an entry by
// command, setting and clearing marks, and the self-toggling commands.
#include "tv/check_menu_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tv/test_app.h"
#include "tests/tv/tv_fixture.h"

namespace {

// Checks menu entries whose name starts with a mark column and a blank, where \xFB in the first
// column means checked. NewCheckItem prepares such names, FindItem picks the entry for a command,
// and SetCheck, ClearCheck and ToggleCheck change that entry's first column. HandleEvent flips the
// mark when a command in a certain range passes through the bar. The fixture's tree has command
// 200 at three places, so the tests can tell which entry a search reaches first.
TEST(NewCheckItemTest, PreparesTheNameForAMark) {
  struct Case {
    const char* what;
    std::string name;
    std::string expected;
  };
  // The prefix is added before the cut: 40 letters become 42 characters and are cut to 31, which
  // leaves 29 letters behind the two blanks.
  const Case cases[] = {
      {"plain name: mark column and a blank in front", "COM1 1200 7E1", "  COM1 1200 7E1"},
      {"hot letter first", "~N~o Saver", "  ~N~o Saver"},
      {"leading blank serves as the separating blank", " ~8~0  Column", "  ~8~0  Column"},
      {"marked name gets its blank", "\xFB~2~5 Lines", "\xFB ~2~5 Lines"},
      {"marked name with its blank stays", "\xFB Lines", "\xFB Lines"},
      {"empty name", "", "  "},
      {"cut to 31 after preparing", std::string(40, 'x'), "  " + std::string(29, 'x')},
  };
  for (const Case& c : cases) {
    TMenuItem* p = NewCheckItem(c.name, "F3", 0x3D00, 1600, 7);
    EXPECT_EQ(p->Name, c.expected) << c.what;
    delete p;
  }
}

TEST(NewCheckItemTest, KeepsTheRestOfAnEntry) {
  TMenuItem* next = NewLine();
  TMenuItem* p = NewCheckItem("Item", "Alt+M", 0x3200, 1002, 7, next);
  EXPECT_EQ(p->Param, "Alt+M");
  EXPECT_EQ(p->KeyCode, 0x3200);
  EXPECT_EQ(p->Command, 1002);
  EXPECT_EQ(p->HelpCtx, 7);
  EXPECT_EQ(p->Next, next);
  delete p;
}

// A bar: "Outer" { "o-100", "Inner" { "i-200" }, separator, "o-200" },
// then "b-200" and "b-300" on the bar itself.
class CheckMenuBarTest : public TvTest {
 protected:
  // The last argument of each of these entry calls is the entry that follows, so the rest of a
  // list is nested inside its predecessor. The accessors below walk this exact shape and must
  // change with it.
  CheckMenuBarTest()
      : bar(TRect(0, 0, 71, 1),
            NewMenu(NewSubMenu(
                "Outer", hcNoContext,
                NewMenu(NewCheckItem(
                    "o-100", "", 0, 100, 0,
                    NewSubMenu("Inner", hcNoContext, NewMenu(NewCheckItem("i-200", "", 0, 200, 0)),
                               NewLine(NewCheckItem("o-200", "", 0, 200, 0))))),
                NewCheckItem("b-200", "", 0, 200, 0, NewCheckItem("b-300", "", 0, 300, 0))))) {}

  // Gives o-100, the first entry inside the submenu, not the Outer entry on the bar.
  TMenuItem* Outer() const { return bar.Menu->Items->SubMenu->Items; }
  // Gives i-200: the entry after o-100 is the Inner submenu, whose list is entered here.
  TMenuItem* Inner() const { return Outer()->Next->SubMenu->Items; }
  TMenuItem* Separator() const { return Outer()->Next->Next; }
  TMenuItem* OuterLast() const { return Separator()->Next; }
  TMenuItem* BarEntry() const { return bar.Menu->Items->Next; }
  std::string FoundName(std::uint16_t command) const {
    TMenuItem* p = TCheckMenuBar::FindItem(bar.Menu, command);
    // Drops the mark column and the blank, so the result is the same for marked and unmarked
    // entries.
    return p != nullptr ? p->Name.substr(2) : "none";
  }

  TCheckMenuBar bar;
};

TEST_F(CheckMenuBarTest, FindItemSearchesDepthFirstSkippingDisabledEntries) {
  // Inner stands before o-200 in its list and is searched when it is reached, so i-200 comes
  // first, then o-200, and b-200 on the bar last.
  EXPECT_EQ(FoundName(200), "i-200");
  Inner()->Disabled = true;
  EXPECT_EQ(FoundName(200), "o-200");
  OuterLast()->Disabled = true;
  EXPECT_EQ(FoundName(200), "b-200");
  BarEntry()->Disabled = true;
  EXPECT_EQ(FoundName(200), "none");
  // b-300 stands behind the disabled b-200, so a disabled entry is passed over and does not end
  // the search.
  EXPECT_EQ(FoundName(300), "b-300");
  EXPECT_EQ(FoundName(999), "none");
  // Submenus and separators carry command 0 but are never an entry of it.
  EXPECT_EQ(FoundName(0), "none");
  EXPECT_EQ(TCheckMenuBar::FindItem(nullptr, 100), nullptr);
}

TEST_F(CheckMenuBarTest, SetClearAndToggleTheFirstColumn) {
  // The mark replaces the first blank, so the name keeps its length and the text stays in its
  // column.
  bar.SetCheck(200);
  EXPECT_EQ(Inner()->Name, "\xFB i-200");
  EXPECT_TRUE(bar.IsChecked(200));
  EXPECT_EQ(OuterLast()->Name, "  o-200") << "only the first entry of the command";
  bar.SetCheck(200);
  EXPECT_EQ(Inner()->Name, "\xFB i-200") << "a second mark changes nothing";
  bar.ClearCheck(200);
  EXPECT_EQ(Inner()->Name, "  i-200");
  EXPECT_FALSE(bar.IsChecked(200));
  bar.ToggleCheck(100);
  EXPECT_TRUE(bar.IsChecked(100));
  bar.ToggleCheck(100);
  EXPECT_FALSE(bar.IsChecked(100));
  EXPECT_EQ(Outer()->Name, "  o-100");
}

TEST_F(CheckMenuBarTest, MarksWithoutAnEnabledEntryDoNothing) {
  Inner()->Disabled = OuterLast()->Disabled = true;
  bar.SetCheck(200);
  EXPECT_EQ(Inner()->Name, "  i-200");
  EXPECT_EQ(BarEntry()->Name, "\xFB b-200") << "the first enabled entry is marked";
  bar.SetCheck(999);
  // The separator and the submenu entries carry command 0, so a search that accepted them would
  // write a mark into a line or over the O of Outer.
  bar.SetCheck(0);
  EXPECT_FALSE(bar.IsChecked(999));
  EXPECT_TRUE(Separator()->IsSeparator()) << "command 0 must not turn a line into an entry";
  EXPECT_EQ(bar.Menu->Items->Name, "Outer");
}

TEST_F(CheckMenuBarTest, ATogglingCommandFlipsItsOwnMark) {
  struct Case {
    std::uint16_t what;
    std::uint16_t command;
    bool toggles;
  };
  // The range includes both ends, 10000 and 11000, and a broadcast with a command inside it leaves
  // the mark alone.
  const Case cases[] = {
      {evCommand, 9999, false}, {evCommand, 10000, true},  {evCommand, 10500, true},
      {evCommand, 11000, true}, {evCommand, 11001, false}, {evBroadcast, 10000, false},
  };
  for (const Case& c : cases) {
    TCheckMenuBar toggles(TRect(0, 0, 71, 1),
                          NewMenu(NewSubMenu("Menu", hcNoContext,
                                             NewMenu(NewCheckItem("Item", "", 0, c.command, 0)))));
    // Two events are sent to the same bar. For 10500 the first sets the mark and the second clears
    // it; for 9999 the mark stays off both times.
    for (bool expected : {c.toggles, false}) {
      TEvent e = MakeCommandEvent(c.what, c.command);
      toggles.HandleEvent(e);
      EXPECT_EQ(toggles.IsChecked(c.command), expected) << c.command << " class " << c.what;
      EXPECT_EQ(e.what, c.what) << "the command goes on to the other views";
    }
  }
}

TEST_F(CheckMenuBarTest, TheBarSeesTogglingCommandsBeforeTheOtherViews) {
  TTestApp app;
  auto* installed = new TCheckMenuBar(
      TRect(0, 0, 71, 1),
      NewMenu(NewSubMenu("Menu", hcNoContext, NewMenu(NewCheckItem("Item", "", 0, 10000, 0)))));
  app.SetMenuBar(installed);
  TEvent e = MakeCommandEvent(evCommand, 10000);
  // The event enters through the application and not through the bar's own HandleEvent, so the
  // test also covers the way to the bar.
  app.HandleEvent(e);
  EXPECT_TRUE(installed->IsChecked(10000));
}

TEST_F(CheckMenuBarTest, AMarkOnTheBarItselfIsDrawnAtOnce) {
  TTestApp app;
  auto* installed =
      new TCheckMenuBar(TRect(0, 0, 71, 1), NewMenu(NewCheckItem("Run", "", 0, 10000, 0)));
  app.SetMenuBar(installed);
  // The bar draws two blanks of its own before the name's two, which puts the mark at screen
  // column 2.
  EXPECT_EQ(Row(0).substr(0, 7), "    Run");
  installed->SetCheck(10000);
  // No event or redraw request comes between, so SetCheck itself has to bring the mark to the
  // screen.
  EXPECT_EQ(Row(0).substr(0, 7), "  \xFB Run");
}

}  // namespace
