// The saver's state machine: activity from events, the quiet period, the
// start condition with its corner shortcut, the choice of saver, and the
// stop that gives the screen back.
#include "savers/screen_saver.h"

#include <vector>

#include "tests/savers/saver_fixture.h"

namespace {

constexpr TPoint kNowhere{10, 10};
constexpr TPoint kCorner{79, 0};

// The mode callback notes each mode asked of it before setting it on the fake screen, so a test
// can check both the order of the mode changes and their effect. Numbers queued in random after
// construction still reach the saver.
class ScreenSaverTest : public SaverTest {
 protected:
  TEvent Event(std::uint16_t what) {
    TEvent e{};
    e.what = what;
    return e;
  }
  // A quiet moment at start, then the idle step at now.
  void QuietSince(std::int32_t start) {
    // Works from state 0 only: the empty event moves 0 to 1, and the step at 1 notes start as
    // SaverStartTime and moves on to 2. From state 3 the event would change nothing, so callers
    // that loop set SaverState to 0 first.
    TEvent none = Event(evNothing);
    TScreenSaver::NoteEvent(none);
    saver.Step(start, kNowhere);
  }

  std::vector<std::uint16_t> modes;
  TScreenSaver saver{random, [this](std::uint16_t mode) {
                       modes.push_back(mode);
                       return TScreen::SetCrtMode(mode);
                     }};
};

TEST_F(ScreenSaverTest, EventsAndIdleStepsMoveThroughTheStates) {
  struct Case {
    std::uint8_t Before;
    std::uint16_t What;
    std::uint8_t After;
  };
  // Activity takes 1 and 2 straight back to 0, but a running saver goes from 3 to 4, which leaves
  // the stop itself to the next Step. An empty event changes only state 0.
  const Case cases[] = {
      {0, evNothing, 1},   {1, evNothing, 1}, {2, evNothing, 2},   {3, evNothing, 3},
      {0, evKeyDown, 0},   {1, evKeyDown, 0}, {2, evMouseMove, 0}, {3, evCommand, 4},
      {3, evMouseMove, 4}, {4, evKeyDown, 4},
  };
  for (const Case& c : cases) {
    SaverState = c.Before;
    TEvent e = Event(c.What);
    TScreenSaver::NoteEvent(e);
    EXPECT_EQ(SaverState, c.After) << int(c.Before) << " " << c.What;
  }
}

TEST_F(ScreenSaverTest, OnlyTheKeyOrClickThatEndsASaverIsSwallowed) {
  struct Case {
    std::uint8_t Before;
    std::uint16_t What;
    bool Swallowed;
  };
  // The swallowed event is turned into evNothing in place. In state 4 the saver has already been
  // ended, so a further key passes through.
  const Case cases[] = {
      {3, evKeyDown, true},  {3, evMouseDown, true}, {3, evMouseMove, false},
      {3, evCommand, false}, {2, evKeyDown, false},  {4, evKeyDown, false},
  };
  for (const Case& c : cases) {
    SaverState = c.Before;
    TEvent e = Event(c.What);
    TScreenSaver::NoteEvent(e);
    EXPECT_EQ(e.what, c.Swallowed ? std::uint16_t{evNothing} : c.What)
        << int(c.Before) << " " << c.What;
  }
}

TEST_F(ScreenSaverTest, TheSaverStartsAfterTheQuietPeriodOrSoonerInTheCorner) {
  struct Case {
    std::int32_t Start, Now;
    TPoint Mouse;
    std::uint16_t Choice;
    bool Starts;
  };
  // Both limits must be exceeded, not just reached: 1300 - 1000 = 300 is too early and 301 starts,
  // while in the corner 2 is too early and 3 starts. Across midnight a day of 86400 seconds is
  // added: 86390 to 5 is 15 seconds, to 200 is 210, and 86000 to 1 is 401.
  const Case cases[] = {
      {1000, 1300, kNowhere, cmBlankSaver, false},
      {1000, 1301, kNowhere, cmBlankSaver, true},
      {1000, 1002, kCorner, cmBlankSaver, false},
      {1000, 1003, kCorner, cmBlankSaver, true},
      {1000, 1003, TPoint{78, 0}, cmBlankSaver, false},
      {1000, 90000, kNowhere, cmNoSaver, false},
      {1000, 1003, kCorner, cmNoSaver, false},
      // Across midnight the time of day begins again.
      {86390, 5, kCorner, cmBlankSaver, true},
      {86390, 200, kNowhere, cmBlankSaver, false},
      {86000, 1, kNowhere, cmBlankSaver, true},
  };
  for (const Case& c : cases) {
    SaverState = 0;
    Config.SaverChoice = c.Choice;
    QuietSince(c.Start);
    ASSERT_EQ(SaverState, 2);
    EXPECT_EQ(saver.SaverStartTime, c.Start);
    saver.Step(c.Now, c.Mouse);
    EXPECT_EQ(SaverState, c.Starts ? 3 : 2) << c.Start << " " << c.Now;
  }
}

// On a terminal wider than 80 columns the saver covers every column and the
// corner that starts it is the terminal's own top right cell.
TEST_F(ScreenSaverTest, EachSaverCoversTheWholeWidthAndTheTerminalsCornerStartsIt) {
  screen.Resize(120, 30);
  TScreen::TerminalResized();
  ASSERT_EQ(TScreen::ScreenWidth, 120);
  for (std::uint16_t kind : {cmBlankSaver, cmChaoticSaver, cmLifeSaver, cmAntSaver}) {
    SCOPED_TRACE(kind);
    // Every cell gets an x, so any cell the saver fails to cover shows up in the search below.
    for (int y = 0; y < TScreen::ScreenHeight; ++y)
      TScreen::Write(0, y, std::vector<platform::Cell>(120, platform::MakeCell('x', 0x1E)).data(),
                     120, false);
    Config.SaverChoice = kind;
    SaverState = 0;
    QuietSince(1000);
    // Three seconds are enough in the corner, so only the position decides here. The refused step
    // leaves the start time alone, and the next one starts the saver at the same second.
    saver.Step(1003, kCorner);
    EXPECT_EQ(SaverState, 2) << "column 79 is no corner of this terminal";
    saver.Step(1003, TPoint{119, 0});
    ASSERT_EQ(SaverState, 3);
    saver.Step(1004, kNowhere);
    for (int y = 0; y < TScreen::ScreenHeight; ++y)
      EXPECT_EQ(Row(y).find('x'), std::string::npos) << "row " << y << ": " << Row(y);
    if (kind == cmLifeSaver) {
      EXPECT_EQ(saver.Life->Columns(), 120);
    }
    // Stands for activity noted by NoteEvent. The step then stops this saver, so that the next
    // kind starts from a screen that has been given back.
    SaverState = 4;
    saver.Step(1005, kNowhere);
  }
}

// A terminal narrower than the screen's 80 columns has its corner in its
// own last column.
TEST_F(ScreenSaverTest, ANarrowTerminalsCornerIsItsLastColumn) {
  screen.Resize(70, 30);
  TScreen::TerminalResized();
  Config.SaverChoice = cmBlankSaver;
  QuietSince(1000);
  saver.Step(1003, TPoint{69, 0});
  EXPECT_EQ(SaverState, 3);
}

// End takes a saver off the screen at once, and does nothing otherwise.
TEST_F(ScreenSaverTest, EndStopsARunningSaverAtOnce) {
  struct Case {
    std::uint8_t Before, After;
  } cases[] = {{3, 0}, {4, 0}, {2, 2}, {0, 0}};
  for (Case c : cases) {
    Config.SaverChoice = cmBlankSaver;
    SaverState = 0;
    QuietSince(1000);
    // The saver is really started for states 3 and 4, so End has a cleared screen and a hidden
    // cursor to undo. For 0 and 2 nothing was started and the state must stay as it is.
    if (c.Before >= 3) saver.Step(1003, kCorner);  // on the screen
    SaverState = c.Before;
    saver.End();
    EXPECT_EQ(SaverState, c.After) << int(c.Before);
    EXPECT_FALSE(TScreen::ViewsHeld);
    EXPECT_FALSE(TScreen::CursorOff);
  }
}

TEST_F(ScreenSaverTest, ActivityDuringTheCountdownStartsTheQuietPeriodAgain) {
  Config.SaverChoice = cmBlankSaver;
  QuietSince(1000);
  SaverState = 0;  // received data, as the receive step notes it
  QuietSince(1200);
  // Only 200 seconds since 1200, but 400 since 1000: a start time kept from the first quiet period
  // would start the saver here. At 1501 the new period reaches 301.
  saver.Step(1400, kNowhere);
  EXPECT_EQ(SaverState, 2);
  saver.Step(1501, kNowhere);
  EXPECT_EQ(SaverState, 3);
}

TEST_F(ScreenSaverTest, TheRandomChoiceDrawsOneOfTheFour) {
  // The order matters: the number drawn is the index, so 0 gives cmChaoticSaver and 3 gives
  // cmLifeSaver.
  const std::uint16_t kinds[] = {cmChaoticSaver, cmAntSaver, cmBlankSaver, cmLifeSaver};
  Config.SaverChoice = cmRandomSaver;
  for (int r = 0; r < 4; ++r) {
    SaverState = 0;
    QuietSince(0);
    random.Values = {r};
    saver.Step(301, kNowhere);
    EXPECT_EQ(saver.SaverKind, kinds[r]) << r;
    // The choice is the first number asked for. A saver may ask for more as it starts, so the list
    // is cleared before the next round.
    EXPECT_EQ(random.Asked.front(), 4);
    random.Asked.clear();
    SaverState = 4;
    saver.Step(302, kNowhere);
  }
}

TEST_F(ScreenSaverTest, AStartClearsTheScreenAndHidesTheCursorAndTheStopGivesThemBack) {
  // A letter in another colour makes the clearing visible in both the character and the attribute.
  TScreen::Write(0, 0, std::vector<platform::Cell>(80, platform::MakeCell('x', 0x1E)).data(), 80,
                 false);
  Config.SaverChoice = cmBlankSaver;
  QuietSince(0);
  saver.Step(301, kNowhere);
  EXPECT_EQ(Row(0), std::string(80, ' '));
  EXPECT_EQ(AttrAt(0), 0x07);
  EXPECT_TRUE(TScreen::CursorOff);
  saver.Step(302, kNowhere);
  EXPECT_EQ(Row(0), std::string(80, ' ')) << "Blank draws nothing";
  SaverState = 4;
  saver.Step(303, kNowhere);
  EXPECT_EQ(SaverState, 0);
  EXPECT_FALSE(TScreen::CursorOff);
  EXPECT_TRUE(modes.empty()) << "the mode was never changed";
}

TEST_F(ScreenSaverTest, LifeRunsInTheEightByEightModeAndTheStopRestoresTheMode) {
  // 28 rows differ from the fixture's 25 and from Life's 50, so only a restored mode can match at
  // the end.
  SetRows(28);
  const std::uint16_t mode28 = TScreen::ScreenMode;
  Config.SaverChoice = cmLifeSaver;
  QuietSince(0);
  saver.Step(301, kNowhere);
  EXPECT_EQ(modes, (std::vector<std::uint16_t>{TScreenSaver::kLifeMode}));
  EXPECT_EQ(TScreen::ScreenHeight, 50);
  ASSERT_NE(saver.Life, nullptr);
  EXPECT_EQ(saver.Life->Rows(), 50);
  EXPECT_EQ(saver.Life->LifeAttr, 0x70);
  SaverState = 4;
  saver.Step(302, kNowhere);
  // The Life object exists only while its saver runs; a test must read it before the stop.
  EXPECT_EQ(saver.Life, nullptr);
  EXPECT_EQ(TScreen::ScreenMode, mode28);
  EXPECT_EQ(modes.back(), mode28);
}

TEST_F(ScreenSaverTest, TheAntStopsThroughTheTextModeBackToTheSavedOne) {
  SetRows(30);
  const std::uint16_t mode30 = TScreen::ScreenMode;
  Config.SaverChoice = cmAntSaver;
  QuietSince(0);
  saver.Step(301, kNowhere);
  EXPECT_TRUE(saver.Ant.GraphOk);
  // The ant's field spans the whole 80 x 60 terminal, not the 30 rows of the text mode.
  EXPECT_EQ(saver.Ant.MaxX, 79);
  EXPECT_EQ(saver.Ant.MaxY, 59);
  saver.Step(302, kNowhere);
  SaverState = 4;
  saver.Step(303, kNowhere);
  EXPECT_EQ(modes, (std::vector<std::uint16_t>{TScreenSaver::kTextMode, mode30}));
  EXPECT_FALSE(saver.Ant.Canvas().IsOpen());
}

// The loop is woken for the saver without help from any other idle work:
// once a second while a chosen saver counts down, quickly while one runs.
TEST_F(ScreenSaverTest, TheSaverAsksForTheWakeUpsItNeeds) {
  struct Case {
    std::uint8_t State;
    std::uint16_t Choice;
    int Timeout;
  };
  // A timeout of -1 asks for no wake-up. Counting down needs one only if a saver is chosen, and
  // state 4 keeps the quick step so that the stop follows soon.
  const Case cases[] = {
      {0, cmBlankSaver, -1},
      {1, cmBlankSaver, -1},
      {2, cmBlankSaver, TScreenSaver::kCountdownMillis},
      {2, cmNoSaver, -1},
      {3, cmBlankSaver, TScreenSaver::kStepMillis},
      {4, cmBlankSaver, TScreenSaver::kStepMillis},
  };
  for (const Case& c : cases) {
    SaverState = c.State;
    Config.SaverChoice = c.Choice;
    EXPECT_EQ(saver.StepTimeout(), c.Timeout) << int(c.State) << " " << c.Choice;
  }
}

TEST_F(ScreenSaverTest, AnUnknownStateFallsBackToActive) {
  // The known states run from 0 to 4; a step in any other must not leave the saver stuck there.
  SaverState = 9;
  saver.Step(0, kNowhere);
  EXPECT_EQ(SaverState, 0);
}

}  // namespace
