// The status line: its row, keys and clicks that become commands, key-only
// and click-only items, disabled commands, and the definitions chosen by the
// help context.
#include "tv/status_line.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/tv/test_app.h"
#include "tests/tv/tv_fixture.h"
#include "tv/button.h"
#include "tv/desktop.h"
#include "tv/dialog.h"

namespace {

using namespace platform;  // key codes, mouse buttons and input kinds

constexpr std::uint16_t cmBreak = 1100, cmCancelLine = 1101, cmMmMode = 1105, cmAll = 1104;

// An application that lets a test act while the loop waits for input.
class StatusApp : public TTestApp {
 public:
  void Idle() override {
    TTestApp::Idle();
    // The hook is optional, and calling an empty std::function would throw.
    if (OnIdle) OnIdle();
  }
  std::function<void()> OnIdle;
};

// " F9 Break " at 0..9, " Cancel " at 10..17, " F5Zoom " at 18..25, " MM  "
// at 26..30, " All?   " at 31..38; F10 has no text.
TStatusDef* ConsoleLikeDefs() {
  // The last argument of NewStatusKey is the next item, so the nesting reads in screen order. A
  // drawn item takes its text without the tildes plus two blanks: "~F9~ Break" has 8 characters
  // and fills 10 cells. Key 0 means that an item has no key, and an empty text takes no cells. The
  // range 0..0xFFFF covers every help context.
  return NewStatusDef(
      0, 0xFFFF,
      NewStatusKey(
          "~F9~ Break", kbF9, cmBreak,
          NewStatusKey(
              "~C~ancel", kbAltC, cmCancelLine,
              NewStatusKey("~F5~Zoom", kbF5, cmZoom,
                           NewStatusKey("MM ", 0, cmMmMode,
                                        NewStatusKey("", kbF10, cmMenu,
                                                     NewStatusKey("All?  ", 0, cmAll)))))));
}

class StatusLineTest : public TvTest {
 protected:
  StatusLineTest() { app.SetStatusLine(new TStatusLine(TRect(0, 24, 80, 25), ConsoleLikeDefs())); }
  TStatusLine* Line() const { return TProgram::StatusLine; }

  // The command that the application's next events give, 0 for none.
  std::uint16_t NextCommand() {
    // A click becomes a command inside the application's event handling, and the command may come
    // from a later call than the one that reads the press. Other events are dropped, and the limit
    // of four keeps a test that gets no command from looping for ever.
    for (int i = 0; i < 4; ++i) {
      TEvent e;
      app.GetEvent(e);
      if (e.what == evCommand) return e.message.command;
    }
    return 0;
  }
  // The path must not be empty. With a single point, press, move and release fall on the same
  // cell, which makes a plain click.
  void Drag(std::vector<std::pair<int, int>> path) {
    input.PushMouse(InputKind::MouseDown, path.front().first, path.front().second, mbLeftButton);
    for (auto [x, y] : path) input.PushMouse(InputKind::MouseMove, x, y, mbLeftButton);
    input.PushMouse(InputKind::MouseUp, path.back().first, path.back().second, 0);
  }

  StatusApp app;
};

TEST_F(StatusLineTest, DrawsItemsWithABlankOnEachSide) {
  std::string row = " F9 Break  Cancel  F5Zoom  MM   All?   ";
  EXPECT_EQ(Row(24), row + std::string(80 - row.size(), ' '));
  // Colour palette: normal 70h, shortcut 74h.
  EXPECT_EQ(AttrAt(0, 24), 0x70);
  EXPECT_EQ(AttrAt(1, 24), 0x74);  // F
  EXPECT_EQ(AttrAt(2, 24), 0x74);  // 9
  EXPECT_EQ(AttrAt(3, 24), 0x70);
  EXPECT_EQ(AttrAt(4, 24), 0x70);   // B
  EXPECT_EQ(AttrAt(11, 24), 0x74);  // C
  EXPECT_EQ(AttrAt(12, 24), 0x70);
  EXPECT_EQ(AttrAt(79, 24), 0x70);
}

TEST_F(StatusLineTest, ItemsThatDoNotFitAreLeftOut) {
  // The first two items take 10 + 8 = 18 of the 20 columns. The third needs 8 more, so it is left
  // out whole rather than cut, and the last two columns stay blank.
  app.SetStatusLine(new TStatusLine(TRect(0, 24, 20, 25), ConsoleLikeDefs()));
  EXPECT_EQ(Row(24).substr(0, 20), " F9 Break  Cancel   ");
}

TEST_F(StatusLineTest, DisabledCommandsAreDrawnDisabled) {
  TView::DisableCommand(cmZoom);
  app.TTestApp::Idle();  // the idle cycle broadcasts the change
  // Colour palette: disabled 78h, also for the highlighted part.
  for (int x = 18; x < 26; ++x) EXPECT_EQ(AttrAt(x, 24), 0x78) << x;
  EXPECT_EQ(AttrAt(11, 24), 0x74);
  TView::EnableCommand(cmZoom);
  // Enabling the command also needs an idle cycle before the line is drawn in its normal colours
  // again.
  app.TTestApp::Idle();
  EXPECT_EQ(AttrAt(19, 24), 0x74);
}

TEST_F(StatusLineTest, KeysOfItemsBecomeTheirCommandsInPlace) {
  struct Case {
    std::uint16_t key;
    std::uint16_t command;  // 0: the event stays a key
  };
  TView::DisableCommand(cmZoom);
  // F10 works although its item has no text. F5 stays a key because its command is disabled, and
  // F8 because no item has it. Key code 0 must not match the items that have no key, which also
  // store 0.
  for (Case c : {Case{kbF9, cmBreak}, Case{kbAltC, cmCancelLine}, Case{kbF10, cmMenu},
                 Case{kbF5, 0}, Case{kbF8, 0}, Case{0, 0}}) {
    SCOPED_TRACE(c.key);
    TEvent e = MakeKeyEvent(c.key);
    // The line rewrites the event it is given, so the result is read from e itself and not from
    // the queue.
    Line()->HandleEvent(e);
    if (c.command == 0) {
      EXPECT_EQ(e.what, evKeyDown);
      EXPECT_EQ(e.keyDown.keyCode, c.key);
    } else {
      EXPECT_EQ(e.what, evCommand);
      EXPECT_EQ(e.message.command, c.command);
    }
  }
}

TEST_F(StatusLineTest, TheProgramTurnsItemKeysIntoCommandsBeforeAnyView) {
  input.PushKey(kbF10);
  input.PushKey(kbAltC);
  TEvent e;
  // GetEvent already returns the command, so the key is translated before any view's HandleEvent
  // could see it.
  app.GetEvent(e);
  EXPECT_EQ(e.what, evCommand);
  EXPECT_EQ(e.message.command, cmMenu);
  app.GetEvent(e);
  EXPECT_EQ(e.message.command, cmCancelLine);
}

// A dialog that records the commands it is given.
class TRecordingDialog : public TDialog {
 public:
  TRecordingDialog() : TDialog(TRect(10, 5, 50, 15), "Test") {}
  void HandleEvent(TEvent& event) override {
    if (event.what == evCommand) Commands.push_back(event.message.command);
    TDialog::HandleEvent(event);
  }
  std::vector<std::uint16_t> Commands;
};

// Alt+C is the status line's Cancel. Inside a modal dialog whose button has
// the hot letter C the button takes it (and ends the dialog); in one without
// that letter the status line's command reaches the dialog as before. A key
// that is no Alt+letter (F9) goes to the status line first, dialog or not.
TEST_F(StatusLineTest, InAModalDialogItsHotLettersComeBeforeTheStatusLinesAltKeys) {
  struct Case {
    const char* button;
    std::uint16_t key;
    std::uint16_t result;
    std::vector<std::uint16_t> seen;  // by the dialog, until Esc ends it
  } cases[] = {
      {"~C~lear", kbAltC, cmYes, {cmYes}},
      {"~D~one", kbAltC, cmCancel, {cmCancelLine, cmCancel}},
      {"~C~lear", kbF9, cmCancel, {cmBreak, cmCancel}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    auto* dialog = new TRecordingDialog;
    dialog->Insert(new TButton(TRect(2, 2, 14, 4), c.button, cmYes, bfNormal));
    input.PushKey(c.key);
    input.PushKey(kbEsc);
    EXPECT_EQ(app.DeskTop->ExecView(dialog), c.result);
    EXPECT_EQ(dialog->Commands, c.seen);
    delete dialog;
    TEvent rest;
    while (!input.Empty()) app.GetEvent(rest);
  }
}

TEST_F(StatusLineTest, ClickIssuesTheCommandOfTheItemReleasedOn) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> path;
    std::uint16_t command;
  };
  // The cell of the release decides, not that of the press: pressing at column 12 and releasing at
  // 5 gives the F9 item. Row 20 is off the line, and column 50 lies past the last item, which ends
  // at 38.
  const Case cases[] = {
      {"click on an item", {{12, 24}}, cmCancelLine},
      {"click on an item without key", {{27, 24}}, cmMmMode},
      {"click on the first cell of an item", {{31, 24}}, cmAll},
      {"press on one item, release on another", {{12, 24}, {5, 24}}, cmBreak},
      {"release off the line", {{12, 24}, {12, 20}}, 0},
      {"click beyond the last item", {{50, 24}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Drag(c.path);
    EXPECT_EQ(NextCommand(), c.command);
    // The line has to take the moves and the release itself. Anything left in the queue would run
    // into the next case.
    EXPECT_TRUE(input.Empty());
  }
}

TEST_F(StatusLineTest, ClickOnAnItemWithADisabledCommandDoesNothing) {
  TView::DisableCommand(cmZoom);
  Drag({{20, 24}});
  EXPECT_EQ(NextCommand(), 0);
}

TEST_F(StatusLineTest, HeldItemIsHighlighted) {
  std::vector<std::uint8_t> held;
  app.OnIdle = [&] {
    // Only the first idle call takes the snapshot and queues the release. More calls would leave
    // extra releases in the queue.
    if (!held.empty()) return;
    // Columns 10, 11 and 12 are the blank, the shortcut letter and a plain letter of the held
    // item. Column 1 belongs to another item.
    held = {AttrAt(10, 24), AttrAt(11, 24), AttrAt(12, 24), AttrAt(1, 24)};
    input.PushMouse(InputKind::MouseUp, 12, 24, 0);
  };
  input.PushMouse(InputKind::MouseDown, 12, 24, mbLeftButton);
  EXPECT_EQ(NextCommand(), cmCancelLine);
  // Selected 20h, selected shortcut 24h; the other items stay normal.
  EXPECT_EQ(held, (std::vector<std::uint8_t>{0x20, 0x24, 0x20, 0x74}));
  // Once the button is up, the item goes back to its normal colours.
  EXPECT_EQ(AttrAt(11, 24), 0x74);
}

// Two definitions by help context, and a context that none covers.
class StatusDefsTest : public TvTest {
 protected:
  StatusDefsTest() {
    app.SetStatusLine(new TStatusLine(
        TRect(0, 24, 80, 25),
        NewStatusDef(0, 99, NewStatusKey("~F1~ Low", kbF1, 1001),
                     NewStatusDef(100, 199, NewStatusKey("~F2~ High", kbF2, 1002)))));
    focused = new TView(TRect(0, 0, 10, 5));
    // A view can be selected only with this option. Both the view and the desktop are then
    // selected, so that the view has the focus and its help context counts.
    focused->Options |= ofSelectable;
    app.DeskTop->Insert(focused);
    focused->Select();
    app.DeskTop->Select();
  }
  // Returns 0 when the line leaves the key alone, which is how the table below marks a key without
  // an item.
  std::uint16_t CommandOf(std::uint16_t key) {
    TEvent e = MakeKeyEvent(key);
    TProgram::StatusLine->HandleEvent(e);
    return e.what == evCommand ? e.message.command : 0;
  }

  TTestApp app;
  TView* focused;
};

TEST_F(StatusDefsTest, TheFocusedViewsHelpContextChoosesTheItems) {
  struct Case {
    std::uint16_t help;
    const char* text;
    std::uint16_t f1, f2;
  };
  // Both ends of a range belong to it, so 99 still picks the first definition and 100 the second.
  // 200 lies in neither range, which leaves the line blank and both keys without effect. The final
  // 0 shows that the items come back after that.
  for (Case c : {Case{150, " F2 High ", 0, 1002}, Case{99, " F1 Low  ", 1001, 0},
                 Case{100, " F2 High ", 0, 1002}, Case{200, "         ", 0, 0},
                 Case{0, " F1 Low  ", 1001, 0}}) {
    SCOPED_TRACE(c.help);
    focused->HelpCtx = c.help;
    // HelpCtx is a plain field, so setting it tells nobody. Update reads it again, picks the
    // definition and redraws the line.
    TProgram::StatusLine->Update();
    EXPECT_EQ(Row(24).substr(0, 9), c.text);
    EXPECT_EQ(CommandOf(kbF1), c.f1);
    EXPECT_EQ(CommandOf(kbF2), c.f2);
  }
}

TEST_F(StatusDefsTest, TheIdleCycleFollowsTheHelpContext) {
  // Update is not called here, so the new items can come only from the idle cycle.
  focused->HelpCtx = 120;
  TEvent e;
  app.GetEvent(e);  // nothing to read: the loop idles
  EXPECT_EQ(Row(24).substr(0, 9), " F2 High ");
}

}  // namespace
