// Static text layout: word wrapping, 03h centring (kept for the wrapped rows of
// its line), 0Dh line breaks, over-long words and texts cut at the bounds.
#include "tv/static_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tv/tv_fixture.h"
#include "tv/group.h"

namespace {

class StaticTextTest : public TvTest {
 protected:
  // The group has no owner that could expose it, so the flag is set by hand. Without it, nothing
  // its children draw would get to the screen.
  StaticTextTest() { root.State |= sfExposed; }
  TGroup root{TRect(0, 0, 80, 25)};
};

TEST_F(StaticTextTest, LaysTheTextOutIntoItsBounds) {
  // Each string in rows is one full row, padding included. Centring puts half of the spare cells,
  // rounded down, on the left: "ccc" in 8 columns gets (8 - 3) / 2 = 2 blanks before it and 3
  // after.
  struct Case {
    const char* name;
    std::string text;
    int width, height;
    std::vector<std::string> rows;
  };
  // "\003" is the centring mark 03h.
  // clang-format off
  const Case cases[] = {
      {"words wrap at blanks", "The quick brown fox jumps", 10, 3, {"The quick ", "brown fox ", "jumps     "}},
      {"blanks at a wrap are dropped", "ab     cd", 4, 2, {"ab  ", "cd  "}},
      {"a word that fills the row exactly", "abcd efgh", 4, 2, {"abcd", "efgh"}},
      {"a word longer than the row is cut", "abcdefghijkl", 5, 3, {"abcde", "fghij", "kl   "}},
      {"03h centres its line", "\003abc", 9, 1, {"   abc   "}},
      {"the wrapped rows of a centred line stay centred", "\003aaa bbb ccc", 8, 2, {"aaa bbb ", "  ccc   "}},
      {"0Dh starts a new line and ends the centring", "\003ab\rcd", 9, 2, {"   ab    ", "cd       "}},
      {"0Ah after 0Dh is skipped", "ab\r\ncd", 4, 2, {"ab  ", "cd  "}},
      {"empty lines", "a\r\rb", 3, 3, {"a  ", "   ", "b  "}},
      {"a break right after a full row adds no empty row", "abc \rdef", 3, 2, {"abc", "def"}},
      {"leading blanks of a line are kept", "  ab", 5, 1, {"  ab "}},
      {"every line centred on its own", "\003a\r\003abc", 5, 2, {"  a  ", " abc "}},
      {"an empty text leaves blank rows", "", 3, 2, {"   ", "   "}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TStaticText text(TRect(0, 0, c.width, c.height), c.text);
    root.Insert(&text);
    text.DrawView();
    for (int y = 0; y < c.height; ++y)
      EXPECT_EQ(Row(y).substr(0, static_cast<std::size_t>(c.width)),
                c.rows[static_cast<std::size_t>(y)])
          << "row " << y;
    // The view is a local of this loop turn, so it has to leave the group before it is destroyed.
    // Otherwise root would keep a pointer to a dead view.
    root.Remove(&text);
  }
}

TEST_F(StaticTextTest, TextBeyondTheLastRowIsCut) {
  // The bounds give 5 columns and 2 rows, screen rows 1 and 2. The third line would fall on row 3,
  // so that row is searched for any trace of it.
  auto* text = new TStaticText(TRect(2, 1, 7, 3), "one\rtwo\rthree");
  root.Insert(text);
  text->DrawView();
  EXPECT_EQ(Row(1).substr(2, 5), "one  ");
  EXPECT_EQ(Row(2).substr(2, 5), "two  ");
  EXPECT_EQ(Row(3).find("thr"), std::string::npos);
}

}  // namespace
