// The event loop: the single pending event, idle calls and the wait between
// them, modal execution, quitting and the end of every loop on a quit request.
#include <gtest/gtest.h>

#include "platform/terminal_input.h"
#include "platform/terminal_waiter.h"
#include "tests/platform/pipe_fixture.h"
#include "tests/tv/test_app.h"
#include "tests/tv/tv_fixture.h"
#include "tv/app_palette.h"
#include "tv/dialog.h"
#include "tv/event_queue.h"
#include "tv/window.h"

namespace {

// GoogleTest builds a new fixture object for each test, so a pending event, an inserted window or
// an idle count in app does not carry over. The TvTest part is constructed before app and
// destroyed after it.
class ProgramTest : public TvTest {
 protected:
  TTestApp app;
};

// There is one slot, not a queue: 1002 overwrites 1001, and reading it empties the slot, so the
// second GetEvent returns evNothing. The idle count is checked between the two reads because only
// the second one finds nothing to deliver.
TEST_F(ProgramTest, PutEventKeepsOnlyTheLastPendingEvent) {
  app.PutEvent(MakeCommandEvent(evCommand, 1001));
  app.PutEvent(MakeCommandEvent(evCommand, 1002));
  TEvent e;
  app.GetEvent(e);
  EXPECT_EQ(e.what, evCommand);
  EXPECT_EQ(e.message.command, 1002);
  EXPECT_EQ(app.IdleCalls, 0);
  app.GetEvent(e);
  EXPECT_EQ(e.what, evNothing);
}

// The key is pushed before the command is posted, yet the command comes out first. The key is not
// lost by that; the next call returns it.
TEST_F(ProgramTest, PendingEventComesBeforeInput) {
  input.PushKey(kbEnter);
  app.PutEvent(MakeCommandEvent(evCommand, 1001));
  TEvent e;
  app.GetEvent(e);
  EXPECT_EQ(e.message.command, 1001);
  app.GetEvent(e);
  EXPECT_EQ(e.what, evKeyDown);
  EXPECT_EQ(e.keyDown.keyCode, kbEnter);
}

TEST_F(ProgramTest, IdleRunsWhenNothingIsThereThenTheLoopWaits) {
  app.Timeout = 250;
  TEvent e;
  app.GetEvent(e);
  EXPECT_EQ(e.what, evNothing);
  EXPECT_EQ(app.IdleCalls, 1);
  // Fatal on purpose, since the next line indexes the first element. Exactly one wait is expected,
  // with the full Timeout of 250.
  ASSERT_EQ(waiter.Timeouts().size(), 1u);
  EXPECT_EQ(waiter.Timeouts()[0], 250);
  // The screen reached the terminal before the wait.
  EXPECT_GE(screen.Flushes(), 1);
}

// An idle cycle that posts an event on every pass, as one does whose event
// the open modal view never takes.
struct TPostingApp : TTestApp {
  void Idle() override {
    if (Posting) PutEvent(MakeCommandEvent(evCommand, 1110));
  }
  bool Posting = true;
};

// The single wait of 0 is the point: the pass still looks for input but does not sleep, because
// the event posted by Idle is already there to return.
TEST_F(ProgramTest, AnEventPostedByIdleIsReturnedAfterTheScreenIsShownWithoutWaiting) {
  TPostingApp posting;
  TEvent e;
  posting.GetEvent(e);
  EXPECT_EQ(e.message.command, 1110);
  EXPECT_EQ(waiter.Timeouts(), std::vector<int>{0});
  EXPECT_GE(screen.Flushes(), 1);
}

// The terminal is read only after a wait that saw it readable; a wait ended
// by a wake-up from the line saw nothing. A loop kept busy by posted events
// looks at the terminal on every pass and gets the key typed meanwhile.
TEST_F(ProgramTest, AKeyTypedWhileIdleKeepsPostingIsRead) {
  platform::TestPipe terminal;
  platform::TerminalInput keys(terminal.Read.Get(), clock);
  platform::TerminalWaiter wait(keys);
  // Puts a real pipe-backed reader and waiter in place of the fixture's input and waiter; the
  // clock stays the fixture's.
  TEventQueue::Install(&keys, &wait, &clock);
  TPostingApp posting;
  posting.Posting = false;
  // Ends the wait in the first GetEvent without the terminal being readable, so that pass returns
  // evNothing. The key is sent only afterwards, when Idle has begun to post.
  wait.Wake();
  TEvent e;
  posting.GetEvent(e);
  ASSERT_EQ(e.what, evNothing);
  posting.Posting = true;
  terminal.Send("n");
  bool read = false;
  // A posted event may come out ahead of the key, so the key need not arrive on the first pass.
  // The bound makes a loop that never reads it fail instead of running forever.
  for (int pass = 0; pass < 4 && !read; ++pass) {
    posting.GetEvent(e);
    read = e.what == evKeyDown && e.keyDown.charCode() == 'n';
  }
  EXPECT_TRUE(read);
}

TEST_F(ProgramTest, ModalViewIsTheInnermostRunningLoop) {
  struct TRecordingApp : TTestApp {
    void Idle() override {
      SawDialog = dynamic_cast<TDialog*>(ModalView()) != nullptr;
      // Idle runs inside the dialog's own loop here, so the posted cmCancel is what ends that
      // loop. No input is queued that could do it.
      PutEvent(MakeCommandEvent(evCommand, cmCancel));
    }
    bool SawDialog = false;
  } recording;
  EXPECT_EQ(recording.ModalView(), &recording);
  recording.ExecuteDialog(new TDialog(TRect(0, 0, 20, 6), "Box"), nullptr);
  EXPECT_TRUE(recording.SawDialog);
  EXPECT_EQ(recording.ModalView(), &recording);
}

// The button stays down because no release is pushed. The second GetEvent is checked only for its
// wait, which must be RepeatDelay; the third must then deliver the auto-repeat.
TEST_F(ProgramTest, MouseHeldDownLimitsTheWaitToTheNextAutoRepeat) {
  input.PushMouse(platform::InputKind::MouseDown, 5, 5, platform::mbLeftButton);
  TEvent e;
  app.GetEvent(e);
  EXPECT_EQ(e.what, evMouseDown);
  app.GetEvent(e);
  ASSERT_FALSE(waiter.Timeouts().empty());
  EXPECT_EQ(waiter.Timeouts().back(), TEventQueue::RepeatDelay);
  app.GetEvent(e);
  EXPECT_EQ(e.what, evMouseAuto);
}

// Both time and place count. A 100 ms gap on column 5 pairs the presses, DoubleDelay + 1 is just
// too late, and at 100 ms a press on column 6 is a different place.
TEST_F(ProgramTest, SecondClickWithinTheDelayIsADoubleClick) {
  struct Case {
    int gapMs;
    int x2;
    bool expectDouble;
  };
  for (Case c :
       {Case{100, 5, true}, Case{TEventQueue::DoubleDelay + 1, 5, false}, Case{100, 6, false}}) {
    // Each case needs a fresh queue: its first press falls on column 5 with no clock advance since
    // the previous case's last press, and must not be taken for a double click.
    TEventQueue::Install(&input, &waiter, &clock);
    input.PushMouse(platform::InputKind::MouseDown, 5, 5, platform::mbLeftButton);
    input.PushMouse(platform::InputKind::MouseUp, 5, 5, 0);
    TEvent e;
    app.GetEvent(e);
    EXPECT_EQ(e.mouse.eventFlags & meDoubleClick, 0);
    app.GetEvent(e);
    clock.Advance(c.gapMs);
    input.PushMouse(platform::InputKind::MouseDown, c.x2, 5, platform::mbLeftButton);
    input.PushMouse(platform::InputKind::MouseUp, c.x2, 5, 0);
    app.GetEvent(e);
    EXPECT_EQ(e.what, evMouseDown);
    EXPECT_EQ((e.mouse.eventFlags & meDoubleClick) != 0, c.expectDouble)
        << "gap " << c.gapMs << " x " << c.x2;
    // Takes the second release, so that no input is left over for the next case.
    app.GetEvent(e);
  }
}

TEST_F(ProgramTest, ExecViewReturnsTheCommandThatEndedTheDialog) {
  struct Case {
    std::uint16_t key;
    std::uint16_t expected;
  };
  for (Case c : {Case{kbEsc, cmCancel}}) {
    input.PushKey(c.key);
    auto* d = new TDialog(TRect(0, 0, 30, 8), "Test");
    EXPECT_EQ(app.ExecuteDialog(d, nullptr), c.expected);
  }
  // Posted before the dialog runs, the command stays in the pending slot until the dialog's loop
  // fetches it.
  app.PutEvent(MakeCommandEvent(evCommand, cmYes));
  EXPECT_EQ(app.ExecuteDialog(new TDialog(TRect(0, 0, 30, 8), "Test"), nullptr), cmYes);
}

TEST_F(ProgramTest, QuitAsksEveryWindowThroughValid) {
  struct TStubborn : TWindow {
    using TWindow::TWindow;
    bool Valid(std::uint16_t c) override {
      if (c != cmQuit) return true;
      ++Asked;
      return Agree;
    }
    int Asked = 0;
    bool Agree = false;
  };
  auto* w = new TStubborn(TRect(0, 0, 30, 10), "W", 1);
  app.InsertWindow(w);
  TEvent e = MakeCommandEvent(evCommand, cmQuit);
  app.HandleEvent(e);
  EXPECT_EQ(e.what, evNothing);
  EXPECT_EQ(app.EndState, cmQuit);
  // The loop ends only when every window agrees.
  EXPECT_FALSE(app.Valid(cmQuit));
  w->Agree = true;
  EXPECT_TRUE(app.Valid(cmQuit));
  // One question for each of the two app.Valid calls. Handling cmQuit only set EndState and asked
  // no window.
  EXPECT_EQ(w->Asked, 2);
}

// One quit request is pushed, but it ends two loops: ExecView gives cmCancel although the dialog's
// Valid refuses everything, and the later Run still returns cmQuit.
TEST_F(ProgramTest, QuitRequestEndsNestedModalLoopsWithoutAskingValid) {
  struct TNeverValid : TDialog {
    using TDialog::TDialog;
    bool Valid(std::uint16_t) override { return false; }
  };
  auto* d = new TNeverValid(TRect(0, 0, 30, 8), "Modal");
  platform::InputEvent quit;
  quit.Kind = platform::InputKind::Quit;
  input.Push(quit);
  EXPECT_EQ(app.DeskTop->ExecView(d), cmCancel);
  // ExecView leaves the dialog to its caller, so the test deletes it.
  delete d;
  EXPECT_EQ(app.Run(), cmQuit);
}

TEST_F(ProgramTest, AltDigitSelectsTheWindowOfThatNumber) {
  auto* one = new TWindow(TRect(0, 0, 30, 10), "one", 1);
  auto* two = new TWindow(TRect(5, 2, 35, 12), "two", 2);
  app.InsertWindow(one);
  app.InsertWindow(two);
  ASSERT_EQ(app.DeskTop->Current, two);
  TEvent e = MakeKeyEvent(kbAlt1);
  app.HandleEvent(e);
  EXPECT_EQ(e.what, evNothing);
  EXPECT_EQ(app.DeskTop->Current, one);
  // Selecting the window also brings it to the front; being current alone would not satisfy this.
  EXPECT_EQ(app.DeskTop->First(), one);
}

TEST_F(ProgramTest, NextCyclesThroughAllWindows) {
  auto* a = new TWindow(TRect(0, 0, 30, 10), "a", 1);
  auto* b = new TWindow(TRect(1, 1, 31, 11), "b", 2);
  auto* c = new TWindow(TRect(2, 2, 32, 12), "c", 3);
  for (TWindow* w : {a, b, c}) app.InsertWindow(w);
  std::vector<TView*> seen;
  for (int i = 0; i < 3; ++i) {
    TEvent e = MakeCommandEvent(evCommand, cmNext);
    app.HandleEvent(e);
    seen.push_back(app.DeskTop->Current);
  }
  // c is current after the inserts, so three steps visit b and a and return to c. Merely swapping
  // the two front windows would give b, c, b.
  EXPECT_EQ(seen, (std::vector<TView*>{b, a, c}));
}

}  // namespace

#include "tv/menu.h"
#include "tv/menu_bar.h"
#include "tv/status_line.h"

namespace {

class ReplaceBarsTest : public TvTest {};

TEST_F(ReplaceBarsTest, ABusyMenuBarOrStatusLineIsReplacedOnlyWhenFree) {
  struct TBarsApp : TApplication {
    // Called from this constructor because the overrides below are not yet in effect while the
    // base class constructor runs.
    TBarsApp() { InitViews(); }
    TMenuBar* InitMenuBar(const TRect& r) override {
      return new TMenuBar(TRect(r.a.x, 0, r.b.x, 1), NewMenu(nullptr));
    }
    TStatusLine* InitStatusLine(const TRect& r) override {
      return new TStatusLine(TRect(r.a.x, r.b.y - 1, r.b.x, r.b.y),
                             NewStatusDef(0, 0xFFFF, nullptr));
    }
  } app;
  TMenuBar* oldBar = TProgram::MenuBar;
  TStatusLine* oldLine = TProgram::StatusLine;
  // As while the menu runs modally and while the status line tracks a click.
  oldBar->State |= sfModal;
  oldLine->State |= sfDragging;
  auto* newBar = new TMenuBar(TRect(0, 0, 80, 1), NewMenu(nullptr));
  auto* newLine = new TStatusLine(TRect(0, 24, 80, 25), NewStatusDef(0, 0xFFFF, nullptr));
  // With the busy flags set, the new views are only kept for later. The GetEvent below shows that
  // a pass of the loop does not install them while the flags remain.
  app.SetMenuBar(newBar);
  app.SetStatusLine(newLine);
  TEvent e;
  app.GetEvent(e);
  EXPECT_EQ(TProgram::MenuBar, oldBar);
  EXPECT_EQ(TProgram::StatusLine, oldLine);

  // Clears just the busy bit and keeps the other state bits. The next GetEvent then makes both
  // replacements without another Set call.
  oldBar->State &= static_cast<std::uint16_t>(~sfModal);
  oldLine->State &= static_cast<std::uint16_t>(~sfDragging);
  app.GetEvent(e);
  EXPECT_EQ(TProgram::MenuBar, newBar);
  EXPECT_EQ(TProgram::StatusLine, newLine);
  EXPECT_EQ(newBar->Owner, &app);
}

// The window commands start disabled and follow the selected window's flags,
// so that a window without a close box never has cmClose caught for it.
TEST_F(ProgramTest, WindowCommandsFollowTheSelectedWindow) {
  // The command set is static and shared by all views, so the test installs the initial one itself
  // before checking that the window commands start disabled.
  TView::SetCommands(TCommandSet::Initial());
  struct Case {
    std::uint8_t flags;
    bool close, zoom, resize;
  };
  const Case cases[] = {
      {wfMove | wfGrow | wfZoom, false, true, true},
      {wfMove | wfGrow | wfClose | wfZoom, true, true, true},
      {0, false, false, false},
  };
  for (std::uint16_t cmd : {cmClose, cmZoom, cmResize, cmNext, cmPrev})
    EXPECT_FALSE(TView::CommandEnabled(cmd)) << cmd;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    auto* w = new TWindow(TRect(0, 0, 30, 10), "w", 1);
    // Set before InsertWindow, because inserting selects the window and its flags are read for the
    // commands then.
    w->Flags = c.flags;
    app.InsertWindow(w);
    EXPECT_EQ(TView::CommandEnabled(cmClose), c.close);
    EXPECT_EQ(TView::CommandEnabled(cmZoom), c.zoom);
    EXPECT_EQ(TView::CommandEnabled(cmResize), c.resize);
    // Next and previous depend on a window being selected, not on its flags: they are enabled even
    // in the case with flags 0.
    EXPECT_TRUE(TView::CommandEnabled(cmNext));
    EXPECT_TRUE(TView::CommandEnabled(cmPrev));
    // Deleting the only window must turn all five commands off again, which also gives the next
    // case its starting state.
    delete w;
    for (std::uint16_t cmd : {cmClose, cmZoom, cmResize, cmNext, cmPrev})
      EXPECT_FALSE(TView::CommandEnabled(cmd)) << cmd;
  }
}

}  // namespace

namespace {

class ProgramPaletteTest : public TvTest {};

// A terminal without colours gets the monochrome palette, whose normal,
// bright and reverse attributes it can show; one with colours the colour one.
TEST_F(ProgramPaletteTest, TheTerminalsColoursChooseThePalette) {
  for (bool colors : {false, true}) {
    screen.SetColors(colors);
    // Constructed after SetColors and anew in each pass, so that the application sees the
    // terminal's setting when it starts.
    TTestApp app;
    EXPECT_EQ(TProgram::AppPalette, colors ? apColor : apMonochrome);
    // Compares addresses: GetPalette must return the shared palette object itself, not an equal
    // copy.
    EXPECT_EQ(&app.GetPalette(), colors ? &AppColorPalette() : &AppMonochromePalette());
  }
}

}  // namespace
