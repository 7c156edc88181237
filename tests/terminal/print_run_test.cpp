// The interpreter's fast paths (runs of printable bytes written in one pass,
// scrolling by moving rows) must leave the screen exactly as the plain
// byte-by-byte step does. Each case sends the same bytes to a screen through
// Interpret and to a twin one step at a time, and compares everything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal/interpret.h"
#include "tests/terminal/term_fixture.h"

namespace {

struct TRunCase {
  const char* Name;
  int Width, Height;
  std::vector<std::string> Sends;
  int ShrinkTo = 0;  // the width both views take after the first send
};

void PrintTo(const TRunCase& c, std::ostream* out) { *out << c.Name; }

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

std::string Letters(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out.push_back(static_cast<char>('A' + i % 26));
  return out;
}

std::string HighBytes() {
  std::string out;
  for (int c = 0x80; c <= 0xFF; ++c)
    if (c != 0x9B) out.push_back(static_cast<char>(c));
  return out;
}

// Lines of 70 bytes and a line end: 14400 bytes in sends of 3000, so that
// runs meet the end of the 8192-byte ring.
std::vector<std::string> AcrossTheRingEnd() {
  const std::string all = Repeat(Letters(70) + "\r\n", 200);
  std::vector<std::string> sends;
  for (std::size_t at = 0; at < all.size(); at += 3000) sends.push_back(all.substr(at, 3000));
  return sends;
}

const TRunCase kCases[] = {
    {"WrapAcrossRowsAndScroll", 80, 3, {Letters(250) + "\r\n" + Letters(90)}},
    {"LastColumnWithoutAutoWrap", 80, 24, {"\x1B[?7l" + Letters(100) + "\rabc" + Letters(85)}},
    {"WideRow", 80, 24, {"\x1B#6" + Letters(50) + "\r\n\x1B#6ab\x1B[1;5H" + Letters(45)}},
    {"LineDrawingInG0AndG1",
     80,
     24,
     {"\x1B(0lqqk x \x1B(B lqk \x1B)0\x0Elqqk\x0F"
      "abc \x1B#6\x1B(0lqwqk"}},
    {"NarrowView", 10, 4, {Letters(47) + "\n" + Letters(12) + "\b\bxy\t" + Letters(9)}},
    {"SequencesInsideRuns",
     80,
     24,
     {"abc\x1B[1;31mdef\x1B[0mghi\x1B[5;10Hxyz\x1B[7mrev\x1B"
      "7\x1B[20;70H" +
      Letters(30)}},
    {"CsiByteInsideRun",
     80,
     24,
     {"abc\x9B",
      "2Cdef\x9B"
      "3;4Hghi"}},
    {"SequenceSplitAcrossSends", 80, 24, {"abc\x1B[1", "2;4", "0Hxyz\x1B", "[Kmore"}},
    {"HighBytesAndDelete", 80, 24, {HighBytes() + "\x7F\x7F" + Letters(20)}},
    {"RegionScrolls",
     80,
     24,
     {"\x1B[3;6r" + Repeat(Letters(60) + "\r\n", 9) + "\x1B[r\x1B[24;1H" + Repeat("tail\n", 3)}},
    {"CursorBeyondShrunkenView",
     82,
     24,
     {"\x1B[5;80H", "xyz" + Letters(10) + "\r\n" + Letters(90)},
     40},
    {"AcrossTheRingEnd", 80, 24, AcrossTheRingEnd()},
};

class PrintRunTest : public TermTest, public ::testing::WithParamInterface<TRunCase> {
 protected:
  // The twin of term, fed one InterpretByte at a time.
  TTermScreen* Twin(int width, int height) {
    twin = std::make_unique<TTermScreen>(TRect(0, 0, width, height));
    twin->Draw();
    return twin.get();
  }
  std::unique_ptr<TTermScreen> twin;
};

void ExpectSameScreen(const TTermScreen& got, const TTermScreen& want) {
  for (int y = 0; y < TTermScreen::kRows; ++y) {
    for (int x = 0; x < TTermScreen::kColumns; ++x)
      ASSERT_EQ(got.Cells[y][x], want.Cells[y][x]) << "cell " << x << ", " << y;
    EXPECT_EQ(got.WideLine[y], want.WideLine[y]) << "row " << y;
  }
  EXPECT_EQ(got.CurX, want.CurX);
  EXPECT_EQ(got.CurY, want.CurY);
  EXPECT_EQ(got.Attr, want.Attr);
  EXPECT_EQ(got.PendingCR, want.PendingCR);
  EXPECT_EQ(got.PendingLF, want.PendingLF);
  EXPECT_EQ(got.Step.CurChar, want.Step.CurChar);
  EXPECT_EQ(got.Step.Action, want.Step.Action);
  EXPECT_EQ(got.Parser->InSequence, want.Parser->InSequence);
  EXPECT_EQ(got.Parser->State, want.Parser->State);
}

TEST_P(PrintRunTest, MatchesTheByteByByteStep) {
  const TRunCase& c = GetParam();
  NewScreen(c.Width, c.Height);
  TTermScreen& slow = *Twin(c.Width, c.Height);
  for (std::size_t i = 0; i < c.Sends.size(); ++i) {
    Send(c.Sends[i]);
    for (unsigned char byte : c.Sends[i]) {
      slow.Step.CurChar = byte;
      InterpretByte(slow);
    }
    ASSERT_FALSE(term->ClearPending) << "the cases must not clear";
    ASSERT_EQ(term->ReadPos, ring->RxHead.load());
    if (i == 0 && c.ShrinkTo != 0) {
      term->GrowTo(c.ShrinkTo, c.Height);
      slow.GrowTo(c.ShrinkTo, c.Height);
    }
  }
  ExpectSameScreen(*term, slow);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintRunTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TRunCase>& p) { return p.param.Name; });

}  // namespace
