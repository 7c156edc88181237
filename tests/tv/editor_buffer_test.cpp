// The editor's gap buffer: changes anywhere against a plain string, the size
// limit, and the line, character, word and column arithmetic.
#include "tv/editor_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

TEditBuffer Make(const std::string& text, std::size_t limit = kMaxEditSize) {
  TEditBuffer b(limit);
  EXPECT_TRUE(b.Assign(text));
  return b;
}

int Lines(const std::string& s) {
  return static_cast<int>(std::count(s.begin(), s.end(), '\n')) + 1;
}

TEST(EditBufferTest, ChangesAnywhereMatchAPlainString) {
  // A fixed pseudo-random walk of replacements before, at and behind the gap,
  // growing past the first allocations up to the limit, where growing is refused.
  TEditBuffer b(20000);
  std::string model;
  std::uint32_t seed = 12345;
  auto next = [&seed](std::uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return n == 0 ? 0u : (seed >> 8) % n;
  };
  const std::string pieces[] = {"", "x", "\r\n", "line\n", std::string(300, 'a'), "\t\r"};
  for (int step = 0; step < 3000; ++step) {
    std::size_t from = next(static_cast<std::uint32_t>(model.size() + 1));
    std::size_t to =
        from + next(static_cast<std::uint32_t>(std::min<std::size_t>(model.size() - from, 40) + 1));
    const std::string& text = pieces[next(6)];
    bool fits = model.size() - (to - from) + text.size() <= b.Limit();
    ASSERT_EQ(b.Replace(from, to, text), fits) << "step " << step;
    if (fits) model.replace(from, to - from, text);
    ASSERT_EQ(b.Length(), model.size()) << "step " << step;
    if (step % 16 == 0) {
      ASSERT_EQ(b.LineCount(), Lines(model)) << "step " << step;
    }
  }
  EXPECT_EQ(b.Text(), model);
  EXPECT_EQ(b.Text(5, 60), model.substr(5, 55));
  for (std::size_t p = 0; p < model.size(); p += 97) EXPECT_EQ(b.At(p), model[p]);
}

TEST(EditBufferTest, TheLimitRefusesLongerTextsAndLeavesTheTextAlone) {
  const std::string full(kMaxEditSize, 'a');
  TEditBuffer b = Make(full);
  EXPECT_EQ(b.Length(), 65519u);
  EXPECT_FALSE(b.Replace(100, 100, "b")) << "one byte over the limit";
  EXPECT_FALSE(b.Replace(0, 1, "bc")) << "a replacement that grows the text";
  EXPECT_EQ(b.Text(), full);
  EXPECT_TRUE(b.Replace(0, 1, "b")) << "a replacement of the same length";
  EXPECT_TRUE(b.Replace(65518, 65519, "")) << "deleting the last byte";
  EXPECT_TRUE(b.Replace(0, 0, "c")) << "back to exactly the limit";
  EXPECT_EQ(b.Length(), 65519u);
  EXPECT_EQ(b.Text(0, 2), "cb");

  TEditBuffer small(10);
  EXPECT_FALSE(small.Assign("0123456789A"));
  EXPECT_EQ(small.Length(), 0u);
  EXPECT_TRUE(small.Assign("0123456789"));
  EXPECT_FALSE(small.Replace(4, 2, "")) << "a reversed range";
  EXPECT_FALSE(small.Replace(3, 11, "")) << "a range past the end";
  EXPECT_EQ(small.Text(), "0123456789");
}

TEST(EditBufferTest, LinesEndAtLfWithOrWithoutCr) {
  // Lines: "ab" (CR LF), "cd" (LF), "e\rf" (a lone CR is text), "" (last).
  const TEditBuffer b = Make("ab\r\ncd\ne\rf\n");
  EXPECT_EQ(b.LineCount(), 4);
  struct Case {
    std::size_t pos;
    std::size_t start, end, next;
    int line;
  };
  const Case cases[] = {
      {0, 0, 2, 4, 0}, {2, 0, 2, 4, 0}, {3, 0, 2, 4, 0},  // on the CR and on the LF
      {4, 4, 6, 7, 1}, {6, 4, 6, 7, 1}, {7, 7, 10, 11, 2}, {8, 7, 10, 11, 2}, {11, 11, 11, 11, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pos);
    EXPECT_EQ(b.LineStart(c.pos), c.start);
    EXPECT_EQ(b.LineEnd(c.pos), c.end);
    EXPECT_EQ(b.NextLine(c.pos), c.next);
    EXPECT_EQ(b.LineOf(c.pos), c.line);
  }
  EXPECT_EQ(b.StartOfLine(0), 0u);
  EXPECT_EQ(b.StartOfLine(2), 7u);
  EXPECT_EQ(b.StartOfLine(3), 11u);
  EXPECT_EQ(b.StartOfLine(9), 11u) << "past the last line";
  EXPECT_EQ(b.LineMove(8, -1), 4u);
  EXPECT_EQ(b.LineMove(8, -5), 0u) << "stops at the first line";
  EXPECT_EQ(b.LineMove(1, 2), 7u);

  const TEditBuffer noBreak = Make("abc");
  EXPECT_EQ(noBreak.LineCount(), 1);
  EXPECT_EQ(noBreak.LineEnd(1), 3u);
  EXPECT_EQ(noBreak.NextLine(1), 3u);
  EXPECT_EQ(noBreak.LineMove(1, 1), 0u) << "a single line has nowhere to go";
}

TEST(EditBufferTest, CrLfIsOneCharacterStep) {
  const TEditBuffer b = Make("a\r\nb\nc\r");
  const std::vector<std::size_t> forward = {0, 1, 3, 4, 5, 6, 7};
  std::size_t p = 0;
  for (std::size_t i = 1; i < forward.size(); ++i) {
    p = b.NextChar(p);
    EXPECT_EQ(p, forward[i]);
  }
  EXPECT_EQ(b.NextChar(7), 7u);
  for (std::size_t i = forward.size() - 1; i > 0; --i) {
    EXPECT_EQ(b.PrevChar(p), forward[i - 1]);
    p = b.PrevChar(p);
  }
  EXPECT_EQ(b.PrevChar(0), 0u);
}

TEST(EditBufferTest, WordsAreLettersDigitsAndUnderscoreIncludingCp437Letters) {
  // "Grüße" is one word: 81h is ü and E1h is ß.
  const TEditBuffer b = Make(
      "ab_1 ,. Gr\x81\xE1"
      "e\r\nx");
  struct Case {
    std::size_t from, next, prev;
  };
  const Case cases[] = {
      {0, 8, 0},    // from a word start: over the word and the punctuation
      {2, 8, 0},    // from inside a word
      {5, 8, 0},    // from punctuation
      {8, 15, 0},   // over "Grüße" and the line break
      {13, 15, 8},  // the end of "Grüße"
      {15, 16, 8},  // the last word, then the end
      {16, 16, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(b.NextWord(c.from), c.next);
    EXPECT_EQ(b.PrevWord(c.from), c.prev);
  }
  EXPECT_FALSE(IsWordChar('\x9B')) << "the cent sign is no letter";
  EXPECT_TRUE(IsWordChar('\x8E')) << "Ä";
}

TEST(EditBufferTest, ColumnsCountTabsToTheNextMultipleOfEight) {
  const TEditBuffer b = Make("x\r\nab\tc\t\td\r\n");
  const std::size_t line = 3;  // "ab<tab>c<tab><tab>d"
  struct Case {
    std::size_t pos;
    int column;
  };
  for (Case c :
       {Case{3, 0}, Case{5, 2}, Case{6, 8}, Case{7, 9}, Case{8, 16}, Case{9, 24}, Case{10, 25}}) {
    EXPECT_EQ(b.ColumnOf(c.pos), c.column) << c.pos;
  }
  struct Back {
    int column;
    std::size_t pos;
  };
  for (Back c : {Back{0, 3}, Back{2, 5}, Back{5, 5}, Back{7, 5}, Back{8, 6}, Back{12, 7},
                 Back{24, 9}, Back{25, 10}, Back{200, 10}}) {
    EXPECT_EQ(b.PosOfColumn(line, c.column), c.pos) << "column " << c.column;
  }
}

}  // namespace
