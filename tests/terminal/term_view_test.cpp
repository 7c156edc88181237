// The screen as a view and as a reader of the ring: cells reach the screen as
// they are, the view beyond the grid is blank, a pass redraws once and only
// when it took bytes, and the read index follows the ring around its end.
#include <gtest/gtest.h>

#include <string>

#include "terminal/interpret.h"
#include "tests/terminal/term_fixture.h"
#include "tv/screen.h"

namespace {

// Counts the draws of a screen.
class TCountingScreen : public TTermScreen {
 public:
  using TTermScreen::TTermScreen;
  void Draw() override {
    ++Draws;
    TTermScreen::Draw();
  }
  int Draws = 0;
};

class TermViewTest : public TermTest {
 protected:
  TermViewTest() { root.State |= sfExposed; }

  // A counting screen on bounds inside the exposed root, reading the ring.
  TCountingScreen* Shown(const TRect& bounds) {
    auto* s = new TCountingScreen(bounds);
    root.Insert(s);
    s->Ring = ring.get();
    s->ReadPos = ring->RxHead;
    return s;
  }

  TGroup root{TRect(0, 0, 80, 25)};
};

TEST_F(TermViewTest, CellsReachTheScreenAsTheyAreWithoutPaletteMapping) {
  TCountingScreen* s = Shown(TRect(0, 1, 80, 25));
  s->DrawView();
  s->Cells[0][0] = 0x4B51;  // bright cyan Q on red
  s->Cells[23][79] = 0x8FDA;
  s->DrawView();
  EXPECT_EQ(TScreen::At(0, 1), 0x4B51);
  EXPECT_EQ(TScreen::At(79, 24), 0x8FDA);
  EXPECT_EQ(TScreen::At(1, 1), 0x0720);
}

TEST_F(TermViewTest, TheViewBeyondTheShownColumnsAndTheGridsRowsIsBlank) {
  screen.Resize(100, 60);
  TScreen::Install(&screen);
  root.SetBounds(TRect(0, 0, 100, 60));
  TCountingScreen* s = Shown(TRect(0, 0, 100, 60));
  for (auto& row : s->Cells)
    for (auto& cell : row) cell = 0x1F41;
  s->DrawView();
  EXPECT_EQ(TScreen::At(79, 47), 0x1F41);
  EXPECT_EQ(TScreen::At(80, 0), 0x0720);
  EXPECT_EQ(TScreen::At(81, 47), 0x0720);
  EXPECT_EQ(TScreen::At(0, 48), 0x0720);
  EXPECT_EQ(TScreen::At(99, 59), 0x0720);
}

TEST_F(TermViewTest, APassRedrawsOnceAndOnlyWhenItTookBytes) {
  TCountingScreen* s = Shown(TRect(0, 1, 80, 25));
  s->DrawView();
  s->Draws = 0;
  Feed("one\r\ntwo\r\n\x1B[1;31mthree");
  Interpret(*s);
  EXPECT_EQ(s->Draws, 1);
  EXPECT_EQ(Row(3).substr(0, 5), "three");
  EXPECT_EQ(AttrAt(0, 3), 0x0C);
  EXPECT_EQ(s->Cursor, (TPoint{5, 2}));
  Interpret(*s);
  EXPECT_EQ(s->Draws, 1);
}

TEST_F(TermViewTest, UnderDeferShowAPassLeavesTheShowingButDrawsAClearAtOnce) {
  TCountingScreen* s = Shown(TRect(0, 1, 80, 25));
  s->DrawView();
  s->Draws = 0;
  s->DeferShow = true;
  Feed("one\r\ntwo");
  EXPECT_TRUE(Interpret(*s));
  EXPECT_EQ(s->Draws, 0);
  EXPECT_TRUE(s->ShowWaiting);
  EXPECT_EQ(s->Cells[1][2] & 0xFF, 'o');  // interpreted all the same
  Feed("three");
  EXPECT_TRUE(Interpret(*s));
  EXPECT_TRUE(s->ShowPending());
  EXPECT_EQ(s->Draws, 1);
  EXPECT_EQ(s->Cursor, (TPoint{8, 1}));
  EXPECT_FALSE(s->ShowPending());
  EXPECT_FALSE(Interpret(*s));

  Feed("\fnew");
  EXPECT_TRUE(Interpret(*s));
  EXPECT_EQ(s->Draws, 2);  // the clear, for the bytes after it
  EXPECT_FALSE(s->ClearPending);
  EXPECT_TRUE(Interpret(*s));
  EXPECT_TRUE(s->ShowPending());
  EXPECT_EQ(s->Cursor, (TPoint{3, 0}));
  EXPECT_EQ(Row(1).substr(0, 5), "new  ");
}

TEST_F(TermViewTest, AShownScreenClearsAtTheEndOfThePassAndTakesTheRestNextPass) {
  TCountingScreen* s = Shown(TRect(0, 1, 80, 25));
  s->DrawView();
  Feed("old\fnew");
  EXPECT_TRUE(InterpretWaiting(*s));
  Interpret(*s);
  EXPECT_FALSE(s->ClearPending);
  EXPECT_EQ(Row(1).substr(0, 3), "   ");
  EXPECT_TRUE(InterpretWaiting(*s));  // the idle loop must come again at once
  Interpret(*s);
  EXPECT_EQ(Row(1).substr(0, 3), "new");
  EXPECT_FALSE(InterpretWaiting(*s));
}

TEST_F(TermViewTest, AScreenThatIsNotDrawnKeepsTheClearAndTheBytesWaiting) {
  Feed("\fnew");
  for (int pass = 0; pass < 3; ++pass) Interpret(*term);
  EXPECT_TRUE(term->ClearPending);
  EXPECT_EQ(term->ReadPos, 1);
  EXPECT_FALSE(InterpretWaiting(*term));  // nothing to take: the loop may sleep
  term->Draw();
  EXPECT_TRUE(InterpretWaiting(*term));
  Interpret(*term);
  EXPECT_EQ(term->ReadPos, 4);
  EXPECT_EQ(term->Cells[0][2] & 0xFF, 'w');
}

TEST_F(TermViewTest, TheReadIndexWrapsAtTheEndOfTheRing) {
  Feed(std::string(serial::RxRing::kSize - 2, '\0'));
  Interpret(*term);
  EXPECT_EQ(term->ReadPos, serial::RxRing::kSize - 2);
  Feed("\x1B[5;7Hab");
  Interpret(*term);
  EXPECT_EQ(term->ReadPos, 6);
  EXPECT_EQ(term->CurY, 4);
  EXPECT_EQ(term->CurX, 8);
  EXPECT_EQ(term->Cells[4][7] & 0xFF, 'b');
}

TEST_F(TermViewTest, WithoutARingNothingIsTaken) {
  Feed("abc");
  term->Ring = nullptr;
  EXPECT_FALSE(InterpretWaiting(*term));
  Interpret(*term);
  EXPECT_EQ(term->ReadPos, 0);
  EXPECT_EQ(term->CurX, 0);
}

}  // namespace
