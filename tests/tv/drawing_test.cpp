// Drawing: views write only where they are visible (their owners' extents,
// not under views in front of them), shadows darken what lies under them, and
// palettes map colour indexes up the owner chain.
#include <gtest/gtest.h>

#include "tests/tv/test_app.h"
#include "tests/tv/tv_fixture.h"
#include "tv/app_palette.h"
#include "tv/dialog.h"
#include "tv/window.h"

namespace {

// A view that fills itself with one character in colour index 1.
class TFill : public TView {
 public:
  TFill(const TRect& r, char ch) : TView(r), Ch(ch) {}
  void Draw() override {
    for (int y = 0; y < Size.y; ++y) WriteChar(0, y, static_cast<std::uint8_t>(Ch), 1, Size.x);
  }
  char Ch;
};

class DrawingTest : public TvTest {
 protected:
  DrawingTest() { root.State |= sfExposed; }
  TGroup root{TRect(0, 0, 80, 25)};
};

TEST_F(DrawingTest, ABackViewRedrawnLaterDoesNotOverwriteTheFrontView) {
  auto* back = new TFill(TRect(0, 0, 10, 3), 'b');
  auto* front = new TFill(TRect(4, 1, 8, 2), 'f');
  root.Insert(back);
  root.Insert(front);
  back->DrawView();
  EXPECT_EQ(Row(0).substr(0, 11), "bbbbbbbbbb ");
  EXPECT_EQ(Row(1).substr(0, 11), "bbbbffffbb ");
  EXPECT_EQ(Row(2).substr(0, 11), "bbbbbbbbbb ");
}

TEST_F(DrawingTest, WritesAreClippedToTheOwnersExtent) {
  auto* inner = new TGroup(TRect(2, 2, 6, 4));
  root.Insert(inner);
  auto* wide = new TFill(TRect(-3, -1, 20, 10), 'w');
  inner->Insert(wide);
  wide->DrawView();
  EXPECT_EQ(Row(1).substr(0, 8), "        ");
  EXPECT_EQ(Row(2).substr(0, 8), "  wwww  ");
  EXPECT_EQ(Row(3).substr(0, 8), "  wwww  ");
  EXPECT_EQ(Row(4).substr(0, 8), "        ");
}

// A view that counts its Draw calls.
class TCountDraws : public TView {
 public:
  using TView::TView;
  void Draw() override { ++Draws; }
  int Draws = 0;
};

TEST_F(DrawingTest, AViewWhollyCoveredByViewsInFrontIsNotDrawnAtAll) {
  auto* back = new TCountDraws(TRect(0, 0, 10, 3));
  root.Insert(back);
  root.Insert(new TFill(TRect(0, 0, 6, 3), 'l'));
  int before = back->Draws;
  back->DrawView();
  EXPECT_TRUE(back->Exposed()) << "columns 6..9 still show";
  EXPECT_EQ(back->Draws, before + 1);
  root.Insert(new TFill(TRect(6, 0, 10, 3), 'r'));
  EXPECT_FALSE(back->Exposed());
  back->DrawView();
  EXPECT_EQ(back->Draws, before + 1);
}

TEST_F(DrawingTest, HiddenViewsAndViewsOutsideAnExposedRootDrawNothing) {
  auto* hidden = new TFill(TRect(0, 0, 5, 1), 'h');
  hidden->State &= static_cast<std::uint16_t>(~sfVisible);
  root.Insert(hidden);
  hidden->DrawView();
  TFill loose(TRect(0, 0, 5, 1), 'l');
  loose.DrawView();
  EXPECT_EQ(Row(0).substr(0, 5), "     ");
}

TEST_F(DrawingTest, AShadowDarkensTwoColumnsRightAndOneRowBelow) {
  auto* back = new TFill(TRect(0, 0, 20, 6), '.');
  auto* front = new TFill(TRect(2, 1, 6, 3), 'F');
  front->State |= sfShadow;
  root.Insert(back);
  root.Insert(front);
  root.Redraw();
  auto shadowed = [&](int x, int y) { return AttrAt(x, y) == kShadowAttr; };
  // Right strip: columns 6 and 7 of rows 2 and 3; bottom strip: columns 4..7 of row 3.
  EXPECT_FALSE(shadowed(6, 1));
  EXPECT_TRUE(shadowed(6, 2));
  EXPECT_TRUE(shadowed(7, 2));
  EXPECT_FALSE(shadowed(8, 2));
  EXPECT_FALSE(shadowed(3, 3));
  EXPECT_TRUE(shadowed(4, 3));
  EXPECT_TRUE(shadowed(7, 3));
  EXPECT_FALSE(shadowed(4, 4));
  // The characters under the shadow stay.
  EXPECT_EQ(Row(3).substr(0, 9), ".........");
}

TEST_F(DrawingTest, ColoursMapThroughEveryPaletteUpToTheApplication) {
  TTestApp app;
  auto* d = new TDialog(TRect(0, 0, 30, 8), "D");
  app.DeskTop->Insert(d);
  // Dialog entry 6 (static text) is application entry 37; window entry 6 of
  // the cyan window is application entry 21.
  EXPECT_EQ(d->MapColor(6), AppColorPalette()[37]);
  auto* w = new TWindow(TRect(0, 0, 30, 8), "W", 1);
  w->Palette = wpCyanWindow;
  app.DeskTop->Insert(w);
  EXPECT_EQ(w->MapColor(6), AppColorPalette()[21]);
  EXPECT_EQ(AppColorPalette()[21], 0x3E);
  EXPECT_EQ(w->MapColor(200), 0xCF);  // outside the palette: the error colour
}

TEST_F(DrawingTest, WindowFrameShowsTitleNumberAndIconsWhenActive) {
  TTestApp app;
  auto* w = new TWindow(TRect(0, 0, 30, 8), "Title", 3);
  app.InsertWindow(w);
  std::string top = Row(1).substr(0, 30);
  EXPECT_EQ(top.substr(0, 6), "\xC9\xCD[\xFE]\xCD");
  EXPECT_NE(top.find(" Title "), std::string::npos);
  EXPECT_EQ(top[23], '3');
  EXPECT_EQ(top.substr(25, 5), "[\x18]\xCD\xBB");
  auto* other = new TWindow(TRect(40, 0, 70, 8), "Other", 4);
  app.InsertWindow(other);
  // The first window is passive now: single lines and no icons.
  EXPECT_EQ(Row(1).substr(0, 3), "\xDA\xC4\xC4");
}

}  // namespace
