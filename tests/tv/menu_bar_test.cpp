// The menu bar in a running application: its row, opening it by Alt+letter,
// F10, cmMenu and the mouse, walking and choosing with keys and the mouse,
// hot keys, and disabled entries.
#include "tv/menu_bar.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tests/tv/test_app.h"
#include "tests/tv/tv_fixture.h"
#include "tv/menu.h"
#include "tv/status_line.h"
#include "tv/window.h"

namespace {

using namespace platform;  // key codes, mouse buttons and input kinds

constexpr std::uint16_t cmLogfile = 1004, cmBatchfile = 1011, cmTermMode = 1002, cmPrinter = 1005,
                        cmHistory = 1003, cmHidden = 1050;
constexpr std::uint16_t hcLogfile = 100;

// An application that, whenever a menu waits for input that the test did not
// script, records what the screen shows and then presses Esc for the operator.
class MenuApp : public TTestApp {
 public:
  void Idle() override {
    TTestApp::Idle();
    if (dynamic_cast<TMenuView*>(Current) == nullptr) return;
    if (OnMenuIdle) OnMenuIdle();
    PutEvent(MakeKeyEvent(kbEsc));
  }
  std::function<void()> OnMenuIdle;
};

// The bar: File and Edit with drop-down boxes, File with a nested submenu,
// then entries that issue their command directly, the last one without text.
TMenu* ConsoleLikeMenu() {
  return NewMenu(NewSubMenu(
      "~F~ile", hcNoContext,
      NewMenu(
          NewItem("~L~ogfile...", "F3", kbF3, cmLogfile, hcLogfile,
                  NewItem("~B~atchfile...", "F4", kbF4, cmBatchfile, hcNoContext,
                          NewLine(NewSubMenu(
                              "~O~ptions", hcNoContext,
                              NewMenu(NewItem("~T~erminal", "", 0, cmTermMode, hcNoContext,
                                              NewItem("~P~rinter", "", 0, cmPrinter, hcNoContext))),
                              NewItem("E~x~it", "", kbAltX, cmQuit, hcNoContext)))))),
      NewSubMenu(
          "~E~dit", hcNoContext,
          NewMenu(NewItem("~U~ndo", "", 0, cmUndo, hcNoContext,
                          NewLine(NewItem("~C~opy", "Ctrl+Ins", kbCtrlIns, cmCopy, hcNoContext)))),
          NewItem("~H~istory", "", kbF8, cmHistory, hcNoContext,
                  NewItem("~N~ext", "", kbF6, cmNext, hcNoContext,
                          NewItem(" E~x~it", "", kbAltX, cmQuit, hcNoContext,
                                  NewItem("  ", "", 0, cmHidden, hcNoContext)))))));
}

class MenuBarTest : public TvTest {
 protected:
  MenuBarTest() { app.SetMenuBar(new TMenuBar(TRect(0, 0, 80, 1), ConsoleLikeMenu())); }

  // Hands the next input event to the application as its loop does and
  // returns the command that came of it: converted in place or posted; 0 for none.
  std::uint16_t Deliver() {
    TEvent e;
    app.GetEvent(e);
    app.HandleEvent(e);
    if (e.what == evCommand) return e.message.command;
    TEvent next;
    app.GetEvent(next);
    return next.what == evCommand ? next.message.command : 0;
  }
  std::uint16_t Keys(std::initializer_list<std::uint16_t> keys) {
    for (std::uint16_t k : keys) input.PushKey(k);
    return Deliver();
  }
  void Click(int x, int y) {
    input.PushMouse(InputKind::MouseDown, x, y, mbLeftButton);
    input.PushMouse(InputKind::MouseUp, x, y, 0);
  }
  // Broadcasts a change of the command set, as the idle cycle does.
  void IdleCycle() { app.TTestApp::Idle(); }

  MenuApp app;
};

TEST_F(MenuBarTest, DrawsEntriesSeparatedByBlanksWithShortcutColours) {
  std::string row = "  File  Edit  History  Next   Exit     ";
  EXPECT_EQ(Row(0), row + std::string(80 - row.size(), ' '));
  // Colour palette: normal 70h, shortcut 74h.
  EXPECT_EQ(AttrAt(0, 0), 0x70);
  EXPECT_EQ(AttrAt(2, 0), 0x74);   // F
  EXPECT_EQ(AttrAt(3, 0), 0x70);   // i
  EXPECT_EQ(AttrAt(8, 0), 0x74);   // E
  EXPECT_EQ(AttrAt(31, 0), 0x74);  // x of " E~x~it"
  EXPECT_EQ(AttrAt(79, 0), 0x70);
}

TEST_F(MenuBarTest, EntriesThatDoNotFitAreNotDrawn) {
  app.SetMenuBar(new TMenuBar(TRect(0, 0, 16, 1), ConsoleLikeMenu()));
  EXPECT_EQ(Row(0).substr(0, 16), "  File  Edit    ");
}

TEST_F(MenuBarTest, KeysOpenWalkAndChoose) {
  struct Case {
    const char* what;
    std::vector<std::uint16_t> keys;
    std::uint16_t command;
  };
  const Case cases[] = {
      {"Alt+letter opens the entry's box", {kbAltF, kbEnter}, cmLogfile},
      {"down moves, Enter chooses", {kbAltF, kbDown, kbEnter}, cmBatchfile},
      {"up from the first wraps to the last", {kbAltF, kbUp, kbEnter}, cmQuit},
      {"arrows step over lines into a submenu",
       {kbAltF, kbDown, kbDown, kbEnter, kbDown, kbEnter},
       cmPrinter},
      {"End and Home", {kbAltF, kbEnd, kbEnter}, cmQuit},
      {"Home after End", {kbAltF, kbEnd, kbHome, kbEnter}, cmLogfile},
      {"hot letter in a box", {kbAltF, 'b'}, cmBatchfile},
      {"hot letter opens a submenu", {kbAltF, 'O', 't'}, cmTermMode},
      {"Right moves to the next box", {kbAltF, kbRight, kbEnter}, cmUndo},
      {"Left from the first wraps to the last bar entry", {kbAltF, kbLeft, kbEnter}, cmHidden},
      {"Alt+letter of another bar entry inside a box", {kbAltF, kbAltE, 'c'}, cmCopy},
      {"Right in a nested box moves along the bar", {kbAltF, 'o', kbRight, kbEnter}, cmUndo},
      {"Esc in a nested box returns to its box", {kbAltF, 'o', kbEsc, kbUp, kbEnter}, cmBatchfile},
      {"a hot key inside the open menu", {kbAltE, kbF4}, cmBatchfile},
      {"F10 opens the first box", {kbF10, kbEnter}, cmLogfile},
      {"Alt+letter of a command entry issues it", {kbAltN}, cmNext},
      {"Enter on a bar entry with a command", {kbAltF, kbRight, kbRight, kbEnter}, cmHistory},
      {"Esc in a box closes the whole menu", {kbAltF, kbEsc}, 0},
      {"Esc on the bar", {kbAltF, kbRight, kbRight, kbEsc}, 0},
  };
  int menuIdles = 0;
  app.OnMenuIdle = [&] { ++menuIdles; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app.SetMenuBar(new TMenuBar(TRect(0, 0, 80, 1), ConsoleLikeMenu()));
    for (std::uint16_t k : c.keys) input.PushKey(k);
    EXPECT_EQ(Deliver(), c.command);
    EXPECT_TRUE(input.Empty());
    // The keys alone closed the menu: it never waited for more.
    EXPECT_EQ(std::exchange(menuIdles, 0), 0);
  }
}

TEST_F(MenuBarTest, AMenuRemembersTheEntryLastChosen) {
  EXPECT_EQ(Keys({kbAltF, kbDown, kbEnter}), cmBatchfile);
  EXPECT_EQ(Keys({kbAltF, kbEnter}), cmBatchfile);
  EXPECT_EQ(Keys({kbAltE, kbLeft, kbEnter}), cmBatchfile);
}

TEST_F(MenuBarTest, MenuCommandHighlightsTheBarWithoutOpeningABox) {
  app.PutEvent(MakeCommandEvent(evCommand, cmMenu));
  input.PushKey(kbRight);
  input.PushKey(kbEnter);  // opens Edit
  input.PushKey(kbEnter);  // chooses Undo
  EXPECT_EQ(Deliver(), cmUndo);
}

TEST_F(MenuBarTest, F10FromTheStatusLineOpensTheBar) {
  app.SetStatusLine(new TStatusLine(TRect(0, 24, 80, 25),
                                    NewStatusDef(0, 0xFFFF, NewStatusKey("", kbF10, cmMenu))));
  EXPECT_EQ(Keys({kbF10, kbDown, kbDown, kbEnter}), cmBatchfile);
}

TEST_F(MenuBarTest, HotKeysOfEntriesBecomeCommandsWithoutOpeningTheMenu) {
  int menuIdles = 0;
  app.OnMenuIdle = [&] { ++menuIdles; };
  EXPECT_EQ(Keys({kbF3}), cmLogfile);
  EXPECT_EQ(Keys({kbCtrlIns}), cmCopy);
  EXPECT_EQ(Keys({kbF8}), cmHistory);
  EXPECT_EQ(Keys({kbF9}), 0);
  EXPECT_EQ(menuIdles, 0);
}

TEST_F(MenuBarTest, OpenMenuShowsTheSelectionAndTheHelpContextOfItsEntry) {
  std::vector<std::string> rows;
  std::vector<std::uint8_t> attrs;
  std::uint16_t help = 0;
  app.OnMenuIdle = [&] {
    if (!rows.empty()) return;
    rows = {Row(1), Row(2), Row(3)};
    attrs = {AttrAt(1, 0), AttrAt(2, 0), AttrAt(3, 0), AttrAt(8, 0), AttrAt(3, 2), AttrAt(4, 2)};
    help = app.GetHelpCtx();
  };
  EXPECT_EQ(Keys({kbAltF}), 0);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].substr(0, 22), " \xDA" + std::string(18, '\xC4') + "\xBF ");
  EXPECT_EQ(rows[1].substr(0, 22), " \xB3 Logfile...    F3 \xB3 ");
  EXPECT_EQ(rows[2].substr(0, 22), " \xB3 Batchfile...  F4 \xB3 ");
  // Selected 20h, selected shortcut 24h; Edit stays normal.
  EXPECT_EQ(attrs, (std::vector<std::uint8_t>{0x20, 0x24, 0x20, 0x74, 0x24, 0x20}));
  EXPECT_EQ(help, hcLogfile);
  // Closed again: the box is gone and the bar is back to normal.
  EXPECT_NE(Row(2).substr(0, 22), rows[1].substr(0, 22));
  EXPECT_EQ(AttrAt(2, 0), 0x74);
}

TEST_F(MenuBarTest, MouseClicksAndDrags) {
  struct Step {
    InputKind kind;
    int x, y;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::uint16_t command;
    bool staysOpen = false;  // the menu waits for more after the last step
  };
  constexpr InputKind Down = InputKind::MouseDown, Up = InputKind::MouseUp,
                      Move = InputKind::MouseMove;
  const Case cases[] = {
      {"click on a bar entry with a command", {{Down, 24, 0}, {Up, 24, 0}}, cmNext},
      {"click on the entry without text", {{Down, 36, 0}, {Up, 36, 0}}, cmHidden},
      {"click opens a box, a second click chooses",
       {{Down, 3, 0}, {Up, 3, 0}, {Down, 5, 3}, {Up, 5, 3}},
       cmBatchfile},
      {"press, drag into the box, release", {{Down, 3, 0}, {Move, 5, 2}, {Up, 5, 2}}, cmLogfile},
      {"drag along the bar into another box",
       {{Down, 3, 0}, {Move, 9, 0}, {Move, 10, 2}, {Up, 10, 2}},
       cmUndo},
      {"release outside every menu leaves the box open",
       {{Down, 3, 0}, {Move, 40, 12}, {Up, 40, 12}},
       0,
       true},
      {"click outside closes the open box",
       {{Down, 3, 0}, {Up, 3, 0}, {Down, 60, 15}, {Up, 60, 15}},
       0},
  };
  int menuIdles = 0;
  app.OnMenuIdle = [&] { ++menuIdles; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app.SetMenuBar(new TMenuBar(TRect(0, 0, 80, 1), ConsoleLikeMenu()));
    for (const Step& s : c.steps)
      input.PushMouse(s.kind, s.x, s.y, s.kind == Up ? 0 : mbLeftButton);
    EXPECT_EQ(Deliver(), c.command);
    EXPECT_TRUE(input.Empty());
    EXPECT_EQ(std::exchange(menuIdles, 0) != 0, c.staysOpen);
    EXPECT_NE(Row(2)[1], '\xB3');  // no box left on the screen
  }
}

TEST_F(MenuBarTest, DisabledEntriesAreGreyAndCannotBeChosen) {
  TView::DisableCommand(cmCopy);
  TView::DisableCommand(cmNext);
  IdleCycle();
  // Colour palette: disabled 78h, also for the hot letter.
  EXPECT_EQ(AttrAt(23, 0), 0x78);  // N of Next
  EXPECT_EQ(AttrAt(24, 0), 0x78);
  EXPECT_EQ(Keys({kbAltN}), 0);
  Click(24, 0);
  EXPECT_EQ(Deliver(), 0);
  // Enter on a disabled entry leaves the box open; its hot letter and hot key do nothing.
  EXPECT_EQ(Keys({kbAltE, kbDown, kbEnter, kbUp, kbEnter}), cmUndo);
  EXPECT_EQ(Keys({kbAltE, 'c', kbCtrlIns, kbEnter}), cmUndo);
  EXPECT_EQ(Keys({kbCtrlIns}), 0);
  // Enabled again, the entries follow at the next broadcast.
  TView::EnableCommand(cmNext);
  TView::EnableCommand(cmCopy);
  IdleCycle();
  EXPECT_EQ(AttrAt(23, 0), 0x74);
  EXPECT_EQ(Keys({kbAltN}), cmNext);
  EXPECT_EQ(Keys({kbCtrlIns}), cmCopy);
}

TEST_F(MenuBarTest, DisabledEntryInAnOpenBoxIsDrawnDisabled) {
  TView::DisableCommand(cmCopy);
  IdleCycle();
  std::vector<std::uint8_t> attrs;
  app.OnMenuIdle = [&] {
    if (attrs.empty()) attrs = {AttrAt(9, 2), AttrAt(9, 4), AttrAt(10, 4)};
  };
  EXPECT_EQ(Keys({kbAltE}), 0);
  // Undo selected (shortcut 24h); Copy disabled (78h) with no shortcut colour.
  EXPECT_EQ(attrs, (std::vector<std::uint8_t>{0x24, 0x78, 0x78}));
}

TEST_F(MenuBarTest, AQuitRequestClosesAnOpenMenu) {
  input.PushKey(kbAltF);
  platform::InputEvent quit;
  quit.Kind = InputKind::Quit;
  input.Push(quit);
  EXPECT_EQ(Deliver(), 0);
  EXPECT_TRUE(TGroup::QuitAll);
}

// After a menu has been open (a box under the bar, or a nested box in it),
// the desktop is selected again, so a click on a window behind reaches it.
TEST_F(MenuBarTest, AClickReachesAWindowAfterAMenu) {
  const std::vector<std::uint16_t> menus[] = {{kbAltF}, {kbAltF, 'o'}, {kbF10}};
  for (const auto& keys : menus) {
    SCOPED_TRACE(keys.size());
    auto* back = new TWindow(TRect(0, 0, 30, 10), "Back", 1);
    auto* front = new TWindow(TRect(40, 0, 70, 10), "Front", 2);
    app.DeskTop->Insert(back);
    app.DeskTop->Insert(front);
    for (std::uint16_t k : keys) input.PushKey(k);
    Deliver();
    EXPECT_TRUE(app.DeskTop->GetState(sfSelected));
    Click(5, 5);
    Deliver();
    EXPECT_EQ(app.DeskTop->Current, back);
    delete back;
    delete front;
  }
}

}  // namespace
