// TTerminal: the circular buffer (room, line walks across the wrap point,
// dropping whole old lines), the line count and cursor after writing, and
// the drawn rows.
#include <gtest/gtest.h>

#include <string>

#include "tests/tv/tv_fixture.h"
#include "tv/group.h"
#include "tv/scroll_bar.h"
#include "tv/text_device.h"

namespace {

// The bytes held, from QueBack to QueFront.
std::string Held(const TTerminal& t) {
  std::string s;
  for (int p = t.QueBack; p != t.QueFront; t.BufInc(p))
    s.push_back(t.Buffer[static_cast<std::size_t>(p)]);
  return s;
}

bool AtLineStart(const TTerminal& t, int pos) {
  int before = pos;
  t.BufDec(before);
  return pos == t.QueBack || t.Buffer[static_cast<std::size_t>(before)] == '\n';
}

// Loads the buffer directly, as a subclass may: text starts at back.
void Fill(TTerminal& t, int back, const std::string& text) {
  t.QueBack = t.QueFront = back;
  for (char c : text) {
    t.Buffer[static_cast<std::size_t>(t.QueFront)] = c;
    t.BufInc(t.QueFront);
  }
}

TEST(TerminalBufferTest, StartsEmptyWithOneLine) {
  TTerminal t(TRect(0, 0, 10, 3), nullptr, nullptr, 8);
  EXPECT_TRUE(t.QueEmpty());
  EXPECT_EQ(t.Limit.y, 1);
  EXPECT_EQ(t.BufSize, 8);
}

TEST(TerminalBufferTest, CanInsertLeavesOneByteFreeAtEveryPosition) {
  TTerminal t(TRect(0, 0, 10, 3), nullptr, nullptr, 8);
  struct Case {
    int back, front, fits;  // fits: the most bytes that may be inserted
  };
  const Case cases[] = {{0, 0, 7}, {5, 5, 7}, {0, 7, 0}, {5, 4, 0},
                        {5, 3, 1}, {2, 6, 3}, {6, 2, 3}};
  for (const Case& c : cases) {
    t.QueBack = c.back;
    t.QueFront = c.front;
    EXPECT_TRUE(t.CanInsert(c.fits)) << c.back << "," << c.front;
    EXPECT_FALSE(t.CanInsert(c.fits + 1)) << c.back << "," << c.front;
  }
}

TEST(TerminalBufferTest, LineWalksCrossTheWrapPoint) {
  TTerminal t(TRect(0, 0, 10, 3), nullptr, nullptr, 10);
  // "ab\ncd\nef" from position 6: a=6 b=7 \n=8 c=9 d=0 \n=1 e=2 f=3, front 4.
  Fill(t, 6, "ab\ncd\nef");
  EXPECT_EQ(t.NextLine(6), 9);
  EXPECT_EQ(t.NextLine(9), 2);
  EXPECT_EQ(t.NextLine(2), 4);  // the last line ends at QueFront
  EXPECT_EQ(t.NextLine(4), 4);
  struct Case {
    int pos, lines, start;
  };
  const Case cases[] = {
      {4, 1, 2}, {4, 2, 9}, {4, 3, 6}, {4, 4, 6},  // more lines than held: QueBack
      {0, 1, 9}, {9, 1, 9}, {9, 2, 6}, {2, 1, 2}, {2, 2, 9}, {4, 0, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(t.PrevLines(c.pos, c.lines), c.start) << c.pos << "/" << c.lines;
  // After a final line feed the last line is the empty one at QueFront.
  Fill(t, 7, "xy\n");
  EXPECT_EQ(t.PrevLines(t.QueFront, 1), t.QueFront);
  EXPECT_EQ(t.PrevLines(t.QueFront, 2), 7);
}

TEST(TerminalBufferTest, WritingPastTheBufferKeepsOnlyWholeNewestLines) {
  TTerminal t(TRect(0, 0, 10, 3), nullptr, nullptr, 16);
  std::string all;
  for (int i = 0; i < 12; ++i) {
    std::string line = "L" + std::to_string(i) + (i % 3 == 0 ? "xyz" : "") + "\n";
    t.DoSputn(line);
    all += line;
    std::string held = Held(t);
    ASSERT_LE(held.size(), 15u);
    ASSERT_EQ(all.substr(all.size() - held.size()), held) << i;  // the newest bytes
    ASSERT_TRUE(AtLineStart(t, t.QueBack)) << i;
    ASSERT_TRUE(held == all || all[all.size() - held.size() - 1] == '\n') << i;  // whole lines
    ASSERT_EQ(t.Limit.y, static_cast<int>(std::count(held.begin(), held.end(), '\n')) + 1) << i;
  }
  // "L10\nL11\n" is 8 bytes; "L9xyz\n" more would be 14 <= 15, so it stays.
  EXPECT_EQ(Held(t), "L9xyz\nL10\nL11\n");
}

TEST(TerminalBufferTest, ATextLongerThanTheBufferKeepsItsNewestWholeLines) {
  TTerminal t(TRect(0, 0, 10, 3), nullptr, nullptr, 16);
  t.DoSputn("old\n");
  t.DoSputn("aaaa\nbbbbbb\ncccc\ndddd");
  EXPECT_EQ(Held(t), "cccc\ndddd");
  EXPECT_EQ(t.Limit.y, 2);
  // One line longer than the buffer keeps its end.
  t.DoSputn(std::string(20, 'z') + "\n");
  EXPECT_EQ(Held(t), "");
  EXPECT_EQ(t.Limit.y, 1);
}

TEST(TerminalBufferTest, AnUnendedLineLongerThanTheRoomIsDroppedWithoutCountingALine) {
  TTerminal t(TRect(0, 0, 10, 3), nullptr, nullptr, 8);
  t.DoSputn("abcdef");
  t.DoSputn("gh\n");
  EXPECT_EQ(Held(t), "gh\n");
  EXPECT_EQ(t.Limit.y, 2);
}

TEST(TerminalBufferTest, CarriageReturnsAndOtherBytesAreKeptAsTheyAre) {
  TTerminal t(TRect(0, 0, 10, 3), nullptr, nullptr, 32);
  const std::string bytes("a\rb\x1B\0z\n\xFF", 8);
  t.DoSputn(bytes);
  EXPECT_EQ(Held(t), bytes);
  EXPECT_EQ(t.Limit.y, 2);
}

class TerminalViewTest : public TvTest {
 protected:
  TerminalViewTest() {
    root.State |= sfExposed;
    root.Insert(bar);
    root.Insert(term);
  }
  TGroup root{TRect(0, 0, 80, 25)};
  TScrollBar* bar = new TScrollBar(TRect(30, 0, 31, 4));
  TTerminal* term = new TTerminal(TRect(0, 0, 12, 4), nullptr, bar, 64);
};

TEST_F(TerminalViewTest, TheNewestLinesAreDrawnWithTheCursorAfterTheLastCharacter) {
  term->DoSputn("one\ntwo\nthree\nfour\nfive\nsix");
  EXPECT_EQ(term->Limit.y, 6);
  EXPECT_EQ(term->Delta.y, 2);
  EXPECT_EQ(Row(0).substr(0, 12), "three       ");
  EXPECT_EQ(Row(1).substr(0, 12), "four        ");
  EXPECT_EQ(Row(2).substr(0, 12), "five        ");
  EXPECT_EQ(Row(3).substr(0, 12), "six         ");
  EXPECT_EQ(term->Cursor, (TPoint{3, 3}));
  EXPECT_EQ(bar->Value, 2);
  EXPECT_EQ(bar->Max, 2);
  term->DoSputn("\n");
  EXPECT_EQ(Row(3).substr(0, 12), "            ");
  EXPECT_EQ(term->Cursor, (TPoint{0, 3}));
}

TEST_F(TerminalViewTest, ScrollingShowsOlderLinesAndRowsPastTheEndStayBlank) {
  term->DoSputn("one\ntwo\nthree\nfour\nfive\nsix");
  bar->SetValue(0);
  EXPECT_EQ(term->Delta.y, 0);
  EXPECT_EQ(Row(0).substr(0, 12), "one         ");
  EXPECT_EQ(Row(3).substr(0, 12), "four        ");
  term->SetLimit(20, 2);  // fewer lines than rows (a subclass recounting)
  term->DrawView();
  EXPECT_EQ(Row(0).substr(0, 12), "five        ");
  EXPECT_EQ(Row(1).substr(0, 12), "six         ");
  EXPECT_EQ(Row(2).substr(0, 12), "            ");
}

TEST_F(TerminalViewTest, DrawingAfterTheBufferWrappedShowsWholeLines) {
  for (int i = 0; i < 30; ++i) term->DoSputn("line" + std::to_string(i) + "\n");
  EXPECT_EQ(Row(0).substr(0, 12), "line27      ");
  EXPECT_EQ(Row(1).substr(0, 12), "line28      ");
  EXPECT_EQ(Row(2).substr(0, 12), "line29      ");
  EXPECT_EQ(Row(3).substr(0, 12), "            ");
}

TEST_F(TerminalViewTest, TheHorizontalOffsetCutsTheLinesFromTheLeft) {
  term->DoSputn("0123456789abcdef\nxyz");
  term->SetLimit(20, term->Limit.y);
  term->ScrollTo(3, 0);  // no horizontal bar: Delta.x is set directly
  EXPECT_EQ(term->Delta, (TPoint{3, 0}));
  EXPECT_EQ(Row(0).substr(0, 12), "3456789abcde");
  EXPECT_EQ(Row(1).substr(0, 12), "            ");
  EXPECT_EQ(term->Cursor.x, 0);  // was after "xyz", moved left with the text
  term->ScrollTo(50, 0);
  EXPECT_EQ(term->Delta.x, 8);  // clamped to Limit.x - Size.x
}

}  // namespace
