// The screen as a view and as a reader of the ring: cells reach the screen as
// they are, the view beyond the grid is blank, a pass redraws once and only
// when it took bytes, and the read index follows the ring around its end.
#include <gtest/gtest.h>

#include <cstdio>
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

// The text of a row of the grid.
std::string RowText(const TTermScreen& s, int row) {
  std::string text;
  for (int x = 0; x < s.Columns(); ++x) text.push_back(static_cast<char>(s.Cells[row][x] & 0xFF));
  return text;
}

// A clear holds the screen's reading back while the line goes on: after
// exactly three rings' worth of lines the screen has been lapped, and its
// index meets the head again, as if nothing were new. It sees the lap from
// the count of bytes written, skips to what the ring still holds and goes
// on with the newest lines.
TEST_F(TermViewTest, ALappedReaderSkipsToWhatTheRingStillHolds) {
  Feed("\f");
  Interpret(*term);
  ASSERT_TRUE(term->ClearPending);
  std::string last;
  for (int n = 0; n < 3 * static_cast<int>(serial::RxRing::kSize) / 8; ++n) {
    char line[16];
    std::snprintf(line, sizeof line, "L%05d\r\n", n);
    Feed(line);
    last = std::string(line, 6);
  }
  term->Draw();
  Interpret(*term);
  EXPECT_EQ(term->ReadPos, ring->RxHead.load());
  EXPECT_EQ(term->ReadCount, ring->Written.load()) << "caught up";
  ASSERT_GT(term->CurY, 0);
  EXPECT_EQ(RowText(*term, term->CurY - 1).substr(0, 6), last);
  // Every row shows a whole line of the newer half: one of the newest.
  for (int row = 0; row < term->CurY; ++row) {
    std::string text = RowText(*term, row).substr(0, 6);
    if (text == std::string(6, ' ')) continue;
    EXPECT_EQ(text[0], 'L') << row;
    EXPECT_GE(std::stoi(text.substr(1)), 3 * static_cast<int>(serial::RxRing::kSize) / 8 - 1024 / 8)
        << row;
  }

  // Read as it comes, ring after ring, it is never taken for lapped.
  for (int n = 0; n < 5 * static_cast<int>(serial::RxRing::kSize) / 100; ++n) {
    Feed(std::string(98, 'x') + "\r\n");
    Interpret(*term);
    EXPECT_EQ(term->ReadCount, ring->Written.load());
  }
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
