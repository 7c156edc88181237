// The clock view: the time format, one redraw per changed second, the switch
// to the free memory, the wake-up time for the event loop and its colour.
#include "app/clock_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/tv/test_app.h"
#include "tests/tv/tv_fixture.h"
#include "tv/app_palette.h"

namespace {

// A clock that counts its redraws.
class TCountingClock : public TClockView {
 public:
  using TClockView::TClockView;
  // Counts before passing on to the base class, so the text is still drawn and the screen can be
  // checked along with the count.
  void Draw() override {
    ++Draws;
    TClockView::Draw();
  }
  int Draws = 0;
};

class ClockViewTest : public TvTest {
 protected:
  // The view covers columns 71 to 79 of row 0, as the right edge 80 is exclusive. Shown() cuts out
  // the same nine columns.
  ClockViewTest() : view(new TCountingClock(TRect(71, 0, 80, 1), true)) { app.Insert(view); }

  // The clock's nine columns of screen row 0.
  std::string Shown() const { return Row(0).substr(71, 9); }

  TTestApp app;
  TCountingClock* view;
};

TEST(ClockFormatTest, TwoDigitsEachJoinedByColons) {
  struct Case {
    std::uint16_t hour, minute, second;
    const char* text;
  };
  const Case cases[] = {
      {9, 5, 0, "09:05:00"},
      {0, 0, 0, "00:00:00"},
      {23, 59, 59, "23:59:59"},
      {12, 34, 56, "12:34:56"},
  };
  // The view is never inserted into an application, since FormatTime gets its values as arguments
  // and needs neither screen nor clock.
  TClockView view(TRect(0, 0, 9, 1), true);
  for (const Case& c : cases) EXPECT_EQ(view.FormatTime(c.hour, c.minute, c.second), c.text);
}

TEST_F(ClockViewTest, RedrawsOncePerChangedSecond) {
  struct Step {
    int hour, minute, second, hundredths;
    bool redraws;
    const char* shown;
  };
  // The steps run in order on one view, so whether a step redraws depends on the second the step
  // before it left behind.
  const Step steps[] = {
      {9, 4, 59, 0, true, "09:04:59 "},  // the first call always redraws
      {9, 4, 59, 50, false, "09:04:59 "}, {9, 4, 59, 99, false, "09:04:59 "},
      {9, 5, 0, 0, true, "09:05:00 "},  // 59 -> 0
      {9, 5, 0, 10, false, "09:05:00 "},  {9, 5, 1, 0, true, "09:05:01 "},
      {9, 5, 3, 0, true, "09:05:03 "},  // a skipped second
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message()
                 << s.hour << ":" << s.minute << ":" << s.second << "." << s.hundredths);
    clock.SetTime(s.hour, s.minute, s.second, s.hundredths);
    // Only the difference counts, so drawing done before this step, such as on insertion, does not
    // matter.
    int before = view->Draws;
    view->Update();
    EXPECT_EQ(view->Draws - before, s.redraws ? 1 : 0);
    EXPECT_EQ(Shown(), s.shown);
  }
}

// Midnight is the case where a remembered second that started at 0 would look unchanged and leave
// the clock undrawn.
TEST_F(ClockViewTest, TheFirstCallRedrawsAtSecondZero) {
  clock.SetTime(0, 0, 0);
  int before = view->Draws;
  view->Update();
  view->Update();
  EXPECT_EQ(view->Draws - before, 1);
  EXPECT_EQ(Shown(), "00:00:00 ");
}

TEST_F(ClockViewTest, ToggleModeShowsTheFreeMemoryFromTheNextSecond) {
  clock.SetTime(10, 0, 0);
  view->Update();
  view->ToggleMode();
  EXPECT_FALSE(view->ShowTime);
  view->Update();
  EXPECT_EQ(view->Text, "10:00:00");  // the same second: no redraw yet

  clock.SetTime(10, 0, 1);
  view->Update();
  // Must stop the test on an empty text, because end() - 1 below needs at least one character.
  ASSERT_FALSE(view->Text.empty());
  EXPECT_LE(view->Text.size(), TClockView::kMaxText);
  EXPECT_LE(view->Text.size(), 9u) << view->Text;  // the clock's nine columns
  // The last character is left out, as it may be a unit letter such as K instead of a digit.
  EXPECT_TRUE(std::all_of(view->Text.begin(), view->Text.end() - 1, [](char c) {
    return c >= '0' && c <= '9';
  })) << view->Text;
  EXPECT_EQ(Shown().substr(0, view->Text.size()), view->Text);

  view->ToggleMode();
  clock.SetTime(10, 0, 2);
  view->Update();
  EXPECT_EQ(view->Text, "10:00:02");
}

TEST(FreeMemoryTextTest, TakesTheSmallestUnitThatFits) {
  struct Case {
    std::uint64_t Bytes;
    std::size_t Width;
    const char* Text;
  };
  // 1000000000 has ten digits, so it is divided by 1024 and cut to 976562K. 16777216K fills nine
  // columns exactly, but in four columns the same amount becomes 16G. The largest value stays 15E
  // even in one column, where it does not fit.
  for (Case c : {Case{0, 9, "0"}, Case{999999999, 9, "999999999"}, Case{1000000000, 9, "976562K"},
                 Case{17179869184ull, 9, "16777216K"}, Case{1099511627776ull, 9, "1048576M"},
                 Case{1099511627776ull * 100, 9, "102400G"}, Case{17179869184ull, 4, "16G"},
                 Case{~std::uint64_t{0}, 3, "15E"}, Case{~std::uint64_t{0}, 1, "15E"}}) {
    EXPECT_EQ(FreeMemoryText(c.Bytes, c.Width), c.Text) << c.Bytes << " in " << c.Width;
  }
}

TEST_F(ClockViewTest, DrawsTheWholeRowInTheMenuTextColour) {
  clock.SetTime(8, 15, 30);
  view->Update();
  std::uint8_t menuText = AppColorPalette()[2];
  // Column 79 lies behind the eight characters of the time, so the blank must have the colour too.
  for (int x = 71; x < 80; ++x) EXPECT_EQ(AttrAt(x, 0), menuText) << "column " << x;
  EXPECT_EQ(Shown(), "08:15:30 ");
}

TEST_F(ClockViewTest, WakesTheLoopWhenTheNextSecondBegins) {
  struct Case {
    int hundredths;
    int millis;
  };
  // At .37 there are 1000 - 370 = 630 ms left; at .00 a whole second, never 0.
  for (Case c : {Case{0, 1000}, Case{37, 630}, Case{99, 10}}) {
    clock.SetTime(7, 0, 0, c.hundredths);
    EXPECT_EQ(view->MillisToNextUpdate(), c.millis) << "at ." << c.hundredths;
  }
  clock.SetTime(7, 0, 0, 37);
  view->Update();
  // Moves the clock from .37 by 630 ms exactly onto the next second; a wait any shorter would
  // leave the old text.
  clock.Advance(view->MillisToNextUpdate());
  view->Update();
  EXPECT_EQ(view->Text, "07:00:01");
}

}  // namespace
