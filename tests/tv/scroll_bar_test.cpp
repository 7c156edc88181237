// Scroll bars and scrollers: the bar's drawing, its value rules and
// broadcasts, keys and mouse (arrows, pages, auto-repeat, thumb drag), and a
// scroller following its bars and its size.
#include "tv/scroll_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tv/control_fixture.h"
#include "tv/app_palette.h"
#include "tv/input_line.h"
#include "tv/screen.h"
#include "tv/scroller.h"

using namespace platform;

namespace {

// Notes the broadcasts its owner passes on.
class TRecorder : public TView {
 public:
  // The bounds are empty because this view only listens, and the mask lets through nothing but
  // broadcasts.
  TRecorder() : TView(TRect(0, 0, 0, 0)) { EventMask = evBroadcast; }
  void HandleEvent(TEvent& event) override {
    // The event is not cleared, so other views that listen for the same broadcast, such as a
    // scroller, still get it. The sender's address is kept so that Count can tell one bar from
    // another.
    if (event.what == evBroadcast) Heard.push_back({event.message.command, event.message.infoPtr});
  }
  // Command and sender must both match. Each comparison yields 0 or 1, which is added to the sum.
  int Count(std::uint16_t command, const void* from) const {
    int n = 0;
    for (const auto& h : Heard) n += h.command == command && h.from == from;
    return n;
  }
  struct Heard_ {
    std::uint16_t command;
    void* from;
  };
  std::vector<Heard_> Heard;
};

class ScrollBarTest : public ControlTest {
 protected:
  // The member initialisers below have already run when this body starts, so the three views exist
  // by the time they are inserted.
  ScrollBarTest() {
    dialog->Insert(recorder);
    dialog->Insert(vbar);
    dialog->Insert(hbar);
    app.DeskTop->Select();  // as in a running program, events reach the desktop
    Show();
  }
  // Hidden first, the dialog is not drawn while it is taken apart.
  ~ScrollBarTest() override { dialog->Hide(); }
  // The characters of a bar on the screen, from its top or left.
  std::string Cells(const TScrollBar& bar) const {
    // A width of 1 marks a vertical bar, and the longer side gives the number of cells: 6 for
    // vbar, 10 for hbar.
    std::string s;
    for (int i = 0; i < std::max(bar.Size.x, bar.Size.y); ++i) {
      TPoint p = bar.Size.x == 1 ? At(bar, 0, i) : At(bar, i, 0);
      s.push_back(static_cast<char>(CellChar(TScreen::At(p.x, p.y))));
    }
    return s;
  }
  // Presses and releases the button at p and lets the application route it.
  void Click(TPoint p) {
    PushClick(p);
    Deliver();
  }
  // Takes only one event from the queue. That is enough for a whole gesture, because a bar that
  // gets a press goes on reading moves and the release itself until the button is up.
  void Deliver() {
    TEvent e;
    app.GetEvent(e);
    app.HandleEvent(e);
  }

  TRecorder* recorder = new TRecorder;
  TScrollBar* vbar = new TScrollBar(TRect(30, 1, 31, 7));
  TScrollBar* hbar = new TScrollBar(TRect(2, 10, 12, 11));
};

TEST_F(ScrollBarTest, TheThumbSitsWhereTheValueLiesInTheRange) {
  struct Case {
    int value, min, max;
    const char* cells;
  };
  // On this 6-row bar the arrows take rows 0 and 5, which leaves the thumb rows 1..4, three steps
  // apart. 5 in 0..10 lies 1.5 steps along, is rounded up to 2 and lands on row 3. -4 in -5..-3 is
  // also halfway and gives the same row.
  const Case cases[] = {
      {0, 0, 10, "\x1E\xFE\xB1\xB1\xB1\x1F"},  {5, 0, 10, "\x1E\xB1\xB1\xFE\xB1\x1F"},
      {10, 0, 10, "\x1E\xB1\xB1\xB1\xFE\x1F"}, {-4, -5, -3, "\x1E\xB1\xB1\xFE\xB1\x1F"},
      {3, 3, 3, "\x1E\xB2\xB2\xB2\xB2\x1F"},  // no range: no thumb
  };
  for (const Case& c : cases) {
    vbar->SetParams(c.value, c.min, c.max, 1, 1);
    vbar->DrawView();
    EXPECT_EQ(Cells(*vbar), c.cells) << c.value << " in " << c.min << ".." << c.max;
  }
  // No DrawView follows here, so the cells read are those on the screen after SetParams alone.
  // Value 0 puts the thumb right beside the left arrow.
  hbar->SetParams(0, 0, 100, 1, 1);
  EXPECT_EQ(Cells(*hbar), "\x11\xFE\xB1\xB1\xB1\xB1\xB1\xB1\xB1\x10");
}

TEST_F(ScrollBarTest, PageArrowsAndThumbTakeTheirDialogColours) {
  // Value 0 puts the thumb on row 1, so row 2 is sure to belong to the page area.
  vbar->SetParams(0, 0, 10, 1, 1);
  const TPalette& app_palette = AppColorPalette();
  TPoint arrow = At(*vbar, 0, 0), thumb = At(*vbar, 0, 1), page = At(*vbar, 0, 2);
  EXPECT_EQ(AttrAt(arrow.x, arrow.y), app_palette[36]);
  EXPECT_EQ(AttrAt(thumb.x, thumb.y), app_palette[36]);
  EXPECT_EQ(AttrAt(page.x, page.y), app_palette[35]);
}

TEST_F(ScrollBarTest, SetParamsClampsAndBroadcastsOnlyAValueChange) {
  struct Case {
    const char* name;
    void (*change)(TScrollBar&);
    int value, min, max;
    int broadcasts;
  };
  // Each change starts from 5 in 0..10. A maximum below the minimum is raised to it, so
  // SetRange(8, 2) gives 8..8 and pulls the value from 5 up to 8, which counts as one change. A
  // new range or new steps that leave the value alone broadcast nothing.
  const Case cases[] = {
      {"value inside", [](TScrollBar& b) { b.SetValue(7); }, 7, 0, 10, 1},
      {"value above", [](TScrollBar& b) { b.SetValue(20); }, 10, 0, 10, 1},
      {"value below", [](TScrollBar& b) { b.SetValue(-3); }, 0, 0, 10, 1},
      {"same value", [](TScrollBar& b) { b.SetValue(5); }, 5, 0, 10, 0},
      {"range cuts the value", [](TScrollBar& b) { b.SetRange(0, 3); }, 3, 0, 3, 1},
      {"max below min", [](TScrollBar& b) { b.SetRange(8, 2); }, 8, 8, 8, 1},
      {"range keeps the value", [](TScrollBar& b) { b.SetRange(2, 30); }, 5, 2, 30, 0},
      {"steps only", [](TScrollBar& b) { b.SetStep(4, 2); }, 5, 0, 10, 0},
  };
  for (const Case& c : cases) {
    vbar->SetParams(5, 0, 10, 1, 1);
    // Resetting the bar may itself change the value left by the case before, so the list is
    // emptied after SetParams and before the change under test.
    recorder->Heard.clear();
    c.change(*vbar);
    EXPECT_EQ(vbar->Value, c.value) << c.name;
    EXPECT_EQ(vbar->Min, c.min) << c.name;
    EXPECT_EQ(vbar->Max, c.max) << c.name;
    EXPECT_EQ(recorder->Count(cmScrollBarChanged, vbar), c.broadcasts) << c.name;
  }
  // These read what the last case left behind, so "steps only" has to stay last: SetParams puts
  // both steps back to 1 at the start of each turn. SetStep takes the page step first, then the
  // arrow step.
  EXPECT_EQ(vbar->PgStep, 4);
  EXPECT_EQ(vbar->ArStep, 2);
}

TEST_F(ScrollBarTest, KeysMoveTheValueByStepsAndToTheEnds) {
  struct Case {
    bool vertical;
    std::uint16_t key;
    int value;  // after the key, from 10 in 0..20 with page 4
    bool handled;
  };
  // The bar's direction decides which keys it takes. A vertical bar ignores Left and Home, a
  // horizontal one Up and PgDn. The horizontal bar pages with Ctrl+Left and Ctrl+Right, so 10
  // becomes 6 or 14, and goes to the ends with Home and End.
  const Case cases[] = {
      {true, kbUp, 9, true},      {true, kbDown, 11, true},     {true, kbPgUp, 6, true},
      {true, kbPgDn, 14, true},   {true, kbCtrlPgUp, 0, true},  {true, kbCtrlPgDn, 20, true},
      {true, kbLeft, 10, false},  {true, kbHome, 10, false},    {false, kbLeft, 9, true},
      {false, kbRight, 11, true}, {false, kbCtrlLeft, 6, true}, {false, kbCtrlRight, 14, true},
      {false, kbHome, 0, true},   {false, kbEnd, 20, true},     {false, kbUp, 10, false},
      {false, kbPgDn, 10, false},
  };
  for (const Case& c : cases) {
    TScrollBar* bar = c.vertical ? vbar : hbar;
    bar->SetParams(10, 0, 20, 4, 1);
    recorder->Heard.clear();
    TEvent e = MakeKeyEvent(c.key);
    // The bar is called directly, so focus and routing play no part.
    bar->HandleEvent(e);
    EXPECT_EQ(bar->Value, c.value) << c.vertical << " " << c.key;
    // A key that the bar uses is cleared to evNothing. One that it does not use must stay intact
    // for other views.
    EXPECT_EQ(e.what == evNothing, c.handled) << c.vertical << " " << c.key;
    EXPECT_EQ(recorder->Count(cmScrollBarClicked, bar), c.handled ? 1 : 0)
        << c.vertical << " " << c.key;
  }
}

TEST_F(ScrollBarTest, ABarWithPostProcessGetsTheKeysTheFocusedViewLeaves) {
  // The input line has the focus and makes no use of PgDn. Without ofPostProcess the key never
  // gets to the bar, and with it the bar moves by one page, from 0 to 4.
  auto* line = new TInputLine(TRect(2, 2, 20, 3), 10);
  dialog->Insert(line);
  line->Select();
  vbar->SetParams(0, 0, 20, 4, 1);
  Key(kbPgDn);
  EXPECT_EQ(vbar->Value, 0);
  vbar->Options |= ofPostProcess;
  Key(kbPgDn);
  EXPECT_EQ(vbar->Value, 4);
}

TEST_F(ScrollBarTest, ClicksOnArrowsStepAndClicksOnThePageAreaPage) {
  struct Case {
    int row;
    int value;  // from 5 in 0..10 (thumb on row 3), page 4
  };
  // Rows 0 and 5 are the arrows and step by 1. Rows 1 and 2 lie above the thumb and page up to 1,
  // row 4 lies below it and pages down to 9. A press on the thumb without a move keeps 5 but still
  // broadcasts cmScrollBarClicked.
  const Case cases[] = {{0, 4}, {5, 6}, {1, 1}, {2, 1}, {4, 9}, {3, 5}};
  for (const Case& c : cases) {
    vbar->SetParams(5, 0, 10, 4, 1);
    recorder->Heard.clear();
    Click(At(*vbar, 0, c.row));
    EXPECT_EQ(vbar->Value, c.value) << "row " << c.row;
    EXPECT_EQ(recorder->Count(cmScrollBarClicked, vbar), 1) << "row " << c.row;
  }
}

TEST_F(ScrollBarTest, HoldingAnArrowRepeatsUntilTheButtonIsReleased) {
  vbar->SetParams(5, 0, 10, 4, 1);
  TPoint down = At(*vbar, 0, 5);
  // The release comes from the idle hook, which runs while the bar waits for input with the button
  // held. Queued in advance it would end the hold before any repeat, and without it the hold would
  // not end. Stopping at 9, one short of the maximum, shows that no step follows the release.
  app.OnIdle = [&] {
    if (vbar->Value >= 9) input.PushMouse(InputKind::MouseUp, down.x, down.y, 0);
  };
  input.PushMouse(InputKind::MouseDown, down.x, down.y, mbLeftButton);
  Deliver();
  EXPECT_EQ(vbar->Value, 9);
}

TEST_F(ScrollBarTest, DraggingTheThumbSetsTheValueOfWhereItIsLetGo) {
  auto* tall = new TScrollBar(TRect(34, 0, 35, 12));  // thumb rows 1..10
  dialog->Insert(tall);
  struct Case {
    TPoint to;  // local cell the thumb is dragged to
    int value;  // from 45 in 0..90 (thumb on row 6)
  };
  // Nine steps between rows 1 and 10 cover 90, so each row is worth 10 and row 8 gives 70. Rows
  // past either end give the end values. A pointer five columns to the side brings back the
  // starting 45, not the 50 that row 6 stands for.
  const Case cases[] = {{{0, 1}, 0}, {{0, 11}, 90}, {{0, 8}, 70}, {{0, -1}, 0}, {{5, 8}, 45}};
  for (const Case& c : cases) {
    tall->SetParams(45, 0, 90, 9, 1);
    TPoint from = At(*tall, 0, 6), to = At(*tall, c.to.x, c.to.y);
    // All three events are queued before Deliver, because the bar reads the move and the release
    // while it handles the press.
    input.PushMouse(InputKind::MouseDown, from.x, from.y, mbLeftButton);
    input.PushMouse(InputKind::MouseMove, to.x, to.y, mbLeftButton);
    input.PushMouse(InputKind::MouseUp, to.x, to.y, 0);
    Deliver();
    EXPECT_EQ(tall->Value, c.value) << c.to.x << "," << c.to.y;
  }
}

// A scroller that shows its Delta and counts its draws.
class TProbe : public TScroller {
 public:
  using TScroller::TScroller;
  void Draw() override {
    ++Draws;
    TScroller::Draw();
  }
  int Draws = 0;
};

class ScrollerTest : public ScrollBarTest {
 protected:
  ScrollerTest() {
    hbar->GrowMode = vbar->GrowMode = 0;
    dialog->Insert(scroller);
    scroller->Select();
    scroller->SetLimit(100, 50);
  }
  // The bars belong to the base class, so they are already built when they are passed here. The
  // scroller is 20 by 10 cells.
  TProbe* scroller = new TProbe(TRect(2, 1, 22, 11), hbar, vbar);
};

TEST_F(ScrollerTest, TheLimitSetsTheBarsRangesAndPages) {
  // A bar's maximum is the limit less the visible size, 100 - 20 = 80, and its page is one cell
  // less than that size, 19. After ChangeBounds to 30 by 20 the same sums give 70 and 29.
  EXPECT_EQ(hbar->Max, 80);
  EXPECT_EQ(hbar->PgStep, 19);
  EXPECT_EQ(vbar->Max, 40);
  EXPECT_EQ(vbar->PgStep, 9);
  TRect r(2, 1, 32, 21);
  scroller->ChangeBounds(r);
  EXPECT_EQ(hbar->Max, 70);
  EXPECT_EQ(hbar->PgStep, 29);
  EXPECT_EQ(vbar->Max, 30);
  EXPECT_EQ(vbar->PgStep, 19);
}

TEST_F(ScrollerTest, MovingABarScrollsAndMovesTheCursorWithTheText) {
  scroller->SetCursor(4, 9);
  int draws = scroller->Draws;
  // The bar's broadcast makes the scroller take over the value as Delta.y. The cursor moves up by
  // the same 7 rows, from 9 to 2, and so stays on its text.
  vbar->SetValue(7);
  EXPECT_EQ(scroller->Delta, (TPoint{0, 7}));
  EXPECT_EQ(scroller->Cursor, (TPoint{4, 2}));
  EXPECT_EQ(scroller->Draws, draws + 1);
  // A bar of someone else changes nothing.
  auto* other = new TScrollBar(TRect(36, 0, 37, 5));
  dialog->Insert(other);
  // This bar sends the same kind of broadcast, so the scroller has to go by the sender and not by
  // the command alone.
  other->SetParams(3, 0, 10, 1, 1);
  EXPECT_EQ(scroller->Delta, (TPoint{0, 7}));
}

TEST_F(ScrollerTest, ScrollToClampsToTheBarsAndDrawsOnce) {
  int draws = scroller->Draws;
  // Both bars change here, yet the scroller draws once and not once per bar. Repeating the
  // position it already has draws nothing.
  scroller->ScrollTo(500, 3);
  EXPECT_EQ(scroller->Delta, (TPoint{80, 3}));
  EXPECT_EQ(scroller->Draws, draws + 1);
  scroller->ScrollTo(80, 3);
  EXPECT_EQ(scroller->Draws, draws + 1);
}

TEST_F(ScrollerTest, WithoutBarsDeltaIsClampedToTheLimit) {
  TScroller bare(TRect(0, 0, 10, 5), nullptr, nullptr);
  // With no bars to hold a range, the scroller clamps by itself to the limit less its size: 30 -
  // 10 = 20 across and 8 - 5 = 3 down. The later limit of 12 leaves 2 across, so Delta.x drops
  // from 4 to 2.
  bare.SetLimit(30, 8);
  bare.ScrollTo(25, -2);
  EXPECT_EQ(bare.Delta, (TPoint{20, 0}));
  bare.ScrollTo(4, 9);
  EXPECT_EQ(bare.Delta, (TPoint{4, 3}));
  bare.SetLimit(12, 8);  // a smaller limit pulls Delta back
  EXPECT_EQ(bare.Delta, (TPoint{2, 3}));
}

TEST_F(ScrollerTest, TheBarsShowOnlyWhileTheScrollerIsSelected) {
  EXPECT_TRUE(vbar->GetState(sfVisible));
  auto* line = new TInputLine(TRect(24, 2, 29, 3), 10);
  dialog->Insert(line);
  // Selecting the input line deselects the scroller, which then hides both of its bars.
  line->Select();
  EXPECT_FALSE(vbar->GetState(sfVisible));
  EXPECT_FALSE(hbar->GetState(sfVisible));
  scroller->Select();
  EXPECT_TRUE(hbar->GetState(sfVisible));
}

}  // namespace
