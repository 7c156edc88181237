// The screen window: its layout over the ring, and how it hands keys and
// transmit commands to the terminal window.
#include "terminal/screen_window.h"

#include <gtest/gtest.h>

#include "core/commands.h"
#include "core/program_state.h"
#include "terminal/command_line.h"
#include "terminal/interpret.h"
#include "terminal/term_palette.h"
#include "terminal/term_screen.h"
#include "tests/terminal/term_fixture.h"
#include "tests/tv/tv_fixture.h"

namespace {

// The fixture puts five bytes into the ring before it builds the window over it, so a test can
// tell old bytes from those that arrive later. The window sits in an owner that records the events
// reaching it, and the tests read that record to see what the window sent on.
class ScreenWindowTest : public TvTest {
 protected:
  ScreenWindowTest() {
    ResetProgramState();
    std::uint8_t bytes[5] = {'h', 'e', 'l', 'l', 'o'};
    ring.Put(bytes, sizeof bytes);
    window = new TScreenWindow(TRect(0, 0, 80, 24), ring);
    owner.Insert(window);
  }
  // The event is taken by value and returned as HandleEvent left it, so a caller can compare it
  // with what it sent. Clearing the record first drops whatever earlier steps, such as a Select,
  // may have left there.
  TEvent Handle(TEvent event) {
    owner.Events.clear();
    window->HandleEvent(event);
    return event;
  }

  // Declared before the owner and so destroyed after it, because the screen keeps a pointer to
  // this ring.
  serial::RxRing ring;
  TEventLog owner;
  TScreenWindow* window = nullptr;
};

TEST_F(ScreenWindowTest, LayoutPutsTheCommandLineOnTopAndTheScreenBelow) {
  EXPECT_EQ(window->Title, "");
  EXPECT_EQ(window->Number, 2);
  EXPECT_EQ(window->Flags, 0);
  EXPECT_FALSE(window->GetState(sfShadow));
  EXPECT_EQ(window->Palette, wpCyanWindow);
  EXPECT_EQ(window->Screen->GetBounds(), TRect(0, 1, 80, 24));
  EXPECT_EQ(window->CmdLine->GetBounds(), TRect(0, 0, 77, 1));
  EXPECT_FALSE(window->CmdLine->ScrollKeys);
  EXPECT_EQ(window->CmdLine->MaxLen, kCommandLineMax);
  EXPECT_EQ(window->Current, window->CmdLine);
  // The screen reads the ring from what arrives after the window was made.
  EXPECT_EQ(window->Screen->Ring, &ring);
  // The five bytes of "hello" were stored before the window existed, so reading starts behind
  // them.
  EXPECT_EQ(window->Screen->ReadPos, 5);
}

TEST_F(ScreenWindowTest, KeysNothingInsideTakesGoOnAsTermKeys) {
  struct Case {
    const char* Name;
    bool ScreenFocused;
    std::uint16_t Key;
    bool Passed;
  };
  const Case cases[] = {
      {"letter on the screen", true, 0x1E61, true},
      {"Up on the screen", true, kbUp, true},
      {"Esc on the screen", true, kbEsc, true},
      {"function key on the line", false, 0x5400, true},
      {"letter on the line edits it", false, 0x1E61, false},
      {"Up on the line is consumed", false, kbUp, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.ScreenFocused)
      window->Screen->Select();
    else
      window->CmdLine->Select();
    TEvent event = Handle(MakeKeyEvent(c.Key));
    // The event is used up in both outcomes, so only the owner's record tells a key passed on from
    // one the command line kept.
    EXPECT_EQ(event.what, evNothing);
    if (c.Passed) {
      // ASSERT stops here on an empty record, before Events[0] is read.
      ASSERT_EQ(owner.Events.size(), 1u);
      EXPECT_EQ(owner.Events[0].what, evTermKey);
      EXPECT_EQ(owner.Events[0].keyDown.keyCode, c.Key);
    } else {
      EXPECT_TRUE(owner.Events.empty());
    }
  }
}

TEST_F(ScreenWindowTest, TransmitCommandsGoOnAsTermCommands) {
  for (std::uint16_t command : {cmBreak, cmCancelVax, cmCancelLine, cmSendPassword, cmSendMM}) {
    SCOPED_TRACE(command);
    TEvent event = Handle(MakeCommandEvent(evCommand, command));
    EXPECT_EQ(event.what, evNothing);
    ASSERT_EQ(owner.Events.size(), 1u);
    EXPECT_EQ(owner.Events[0].what, evTermCommand);
    EXPECT_EQ(owner.Events[0].message.command, command);
  }
}

TEST_F(ScreenWindowTest, OtherEventsAreNotPassedOnAndNeverLoopBack) {
  struct Case {
    const char* Name;
    TEvent Event;
  };
  // Only the event's kind changes; the key code stays that of an ordinary letter. The window
  // itself sends out events of this kind, so taking one in again could send it round without end.
  TEvent termKey = MakeKeyEvent(0x1E61);
  termKey.what = evTermKey;
  const Case cases[] = {
      {"another command", MakeCommandEvent(evCommand, cmSendTypedLine)},
      {"a term command", MakeCommandEvent(evTermCommand, cmBreak)},
      {"a term key", termKey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TEvent event = Handle(c.Event);
    // An unchanged kind shows that the window left the event for others instead of clearing it.
    EXPECT_EQ(event.what, c.Event.what);
    EXPECT_TRUE(owner.Events.empty());
  }
}

TEST(TermPaletteTest, ThreeWindowPalettesWithControlEntries) {
  struct Case {
    std::int16_t Choice;
    std::uint8_t First, Last8, Control1, Control4, Control10;
  };
  // Choice 7 lies outside the three palettes and expects the same entries as choice 0.
  for (Case c : {Case{0, 0x08, 0x0F, 0x52, 0x55, 0x5B}, Case{1, 0x10, 0x17, 0x72, 0x67, 0x7B},
                 Case{2, 0x18, 0x1F, 0x32, 0x35, 0x3B}, Case{7, 0x08, 0x0F, 0x52, 0x55, 0x5B}}) {
    SCOPED_TRACE(c.Choice);
    const TPalette& p = TermWindowPalette(c.Choice);
    ASSERT_EQ(p.Size(), 28);
    EXPECT_EQ(p[1], c.First);
    EXPECT_EQ(p[8], c.Last8);
    for (int i = 9; i <= 18; ++i) EXPECT_EQ(p[i], 0) << i;
    // Control entry n sits at index 18 + n, so entries 1, 4 and 10 are at 19, 22 and 28.
    EXPECT_EQ(p[19], c.Control1);
    EXPECT_EQ(p[22], c.Control4);
    EXPECT_EQ(p[28], c.Control10);
  }
}

}  // namespace

// While the terminal window covers the screen window, the screen is not drawn:
// a clear the host asks for waits, and so do the bytes after it.
TEST_F(ScreenWindowTest, AClearWaitsWhileTheWindowIsCoveredAndHappensWhenItShows) {
  owner.State |= sfExposed;
  TTermScreen& term = *window->Screen;
  window->DrawView();
  // With nothing pending here, a pending clear further down can only come from the form feed.
  ASSERT_FALSE(term.ClearPending);
  // The cover has the same bounds as the window, so no part of it stays visible.
  auto* cover = new TView(TRect(0, 0, 80, 24));
  owner.Insert(cover);

  const std::uint8_t bytes[] = {'x', 0x0C, 'A'};
  ring.Put(bytes, sizeof bytes);
  Interpret(term);
  EXPECT_TRUE(term.ClearPending);
  EXPECT_EQ(term.Cells[0][0] & 0xFF, 'x');
  // Reading began at 5; 'x' and the form feed bring it to 7, where 'A' is still unread.
  EXPECT_EQ(term.ReadPos, 7) << "the byte after the form feed waits";

  owner.Remove(cover);
  delete cover;
  // Drawing the uncovered window performs the waiting clear, which lets the next pass go on at
  // position 7.
  window->DrawView();
  EXPECT_FALSE(term.ClearPending);
  Interpret(term);
  // 'A' lands where 'x' stood, so the clear also took the cursor back to the top left.
  EXPECT_EQ(term.Cells[0][0] & 0xFF, 'A');
  EXPECT_EQ(term.Cells[0][1] & 0xFF, ' ');
}
