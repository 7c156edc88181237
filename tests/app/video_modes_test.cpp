// Switching the video mode: the mode in force is left alone, a table mode
// resizes the whole application as far as the terminal has room, and a mode
// outside the table keeps the previous one.
#include "app/video_modes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/commands.h"
#include "core/program_state.h"
#include "tests/app/box_app.h"
#include "tests/tv/tv_fixture.h"
#include "tv/check_menu_bar.h"
#include "tv/desktop.h"
#include "tv/screen.h"
#include "tv/status_line.h"

namespace {

class VideoModesTest : public TvTest {
 protected:
  VideoModesTest() { ResetProgramState(); }
  ~VideoModesTest() override { ResetProgramState(); }

  // Starts the application on a screen that follows a terminal of rows;
  // the check mark is on the entry of the mode found.
  TBoxApp& Start(int rows = 25) {
    screen.Resize(80, rows);
    TScreen::TerminalResized();
    app = std::make_unique<TBoxApp>(input);
    Config.VideoMode = TScreen::ScreenMode;
    app->Bar().SetCheck(Config.VideoMode | 0x8000);
    RefreshFlags = 0;
    return *app;
  }
  // Selects mode with the application's bar, counting the calls of the hook
  // that fits the terminal screen view to its window.
  bool Select(std::uint16_t mode) {
    return SelectVideoMode(mode, &app->Bar(), [this] { ++locates; });
  }

  std::unique_ptr<TBoxApp> app;
  int locates = 0;
};

TEST_F(VideoModesTest, TheModeInForceDoesNothing) {
  Start();
  ASSERT_EQ(TScreen::ScreenMode, 0x0003);
  EXPECT_FALSE(Select(0x0003));
  EXPECT_TRUE(app->Bar().IsChecked(cmVideo25));
  EXPECT_EQ(RefreshFlags, 0);
  EXPECT_EQ(locates, 0);
  EXPECT_EQ(Config.VideoMode, 0x0003);
  EXPECT_TRUE(app->Pictures.empty());
}

TEST_F(VideoModesTest, FiftyLinesOnAFiftyRowTerminalResizeTheApplication) {
  Start();
  screen.Resize(80, 50);
  EXPECT_TRUE(Select(0x0103));
  EXPECT_EQ(TScreen::ScreenMode, 0x0103);
  EXPECT_EQ(TScreen::ScreenHeight, 50);
  EXPECT_EQ(app->Size, (TPoint{80, 50}));
  EXPECT_EQ(TProgram::DeskTop->GetBounds(), TRect(0, 1, 80, 49));
  EXPECT_EQ(TProgram::StatusLine->GetBounds(), TRect(0, 49, 80, 50));
  EXPECT_NE(TBoxApp::Screen()[49].find("Alt+X Exit"), std::string::npos);
  EXPECT_EQ(Config.VideoMode, 0x0103);
  EXPECT_FALSE(app->Bar().IsChecked(cmVideo25));
  EXPECT_EQ(RefreshFlags, kRefreshMenuBar | kRefreshStatusLine);
  EXPECT_EQ(locates, 1);
  EXPECT_TRUE(app->Pictures.empty());
}

TEST_F(VideoModesTest, AModeTallerThanTheTerminalIsSetAndCutToItsRows) {
  Start(30);
  ASSERT_EQ(TScreen::ScreenMode, 0x2003);
  EXPECT_TRUE(Select(0x1103));
  EXPECT_EQ(TScreen::ScreenMode, 0x1103);
  EXPECT_EQ(TScreen::ScreenHeight, 30);
  EXPECT_EQ(app->Size, (TPoint{80, 30}));
  EXPECT_EQ(TProgram::StatusLine->GetBounds(), TRect(0, 29, 80, 30));
  EXPECT_EQ(Config.VideoMode, 0x1103);
  EXPECT_EQ(locates, 1);
  EXPECT_TRUE(app->Pictures.empty());
}

// The screen is as wide as the terminal, never below 80 columns, and as high
// as the mode set, cut to the terminal's rows; the mode stays the one set.
TEST_F(VideoModesTest, TheScreenFollowsTheTerminalWithinTheModeSet) {
  struct Case {
    int columns, rows;
    TPoint size;
  };
  const Case cases[] = {
      {80, 50, {80, 43}},   {82, 43, {82, 43}}, {134, 60, {134, 43}},
      {100, 24, {100, 24}}, {70, 30, {80, 30}},
  };
  Start(50);
  ASSERT_TRUE(SetScreenMode(0x1103));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows);
    screen.Resize(c.columns, c.rows);
    TScreen::TerminalResized();
    app->ChangeBounds(TRect(0, 0, TScreen::ScreenWidth, TScreen::ScreenHeight));
    EXPECT_EQ((TPoint{TScreen::ScreenWidth, TScreen::ScreenHeight}), c.size);
    EXPECT_EQ(app->Size, c.size);
    EXPECT_EQ(TScreen::ScreenMode, 0x1103);
  }
}

TEST_F(VideoModesTest, AModeThatDoesNotReadBackRestoresThePreviousMode) {
  // A BIOS mode other than 02h, 03h and 07h is set as 0003h (25 rows), which
  // is not the mode asked for; a high byte outside the table (a stored
  // VideoMode of another machine) is no mode at all.
  for (std::uint16_t mode : {0x0104, 0x4403, 0x0403, 0xFF03}) {
    SCOPED_TRACE(mode);
    app.reset();
    Start(30);
    EXPECT_FALSE(SetScreenMode(mode));
    EXPECT_EQ(TScreen::ScreenMode, 0x2003);
    EXPECT_EQ(TScreen::ScreenHeight, 30);
    EXPECT_EQ(app->Size, (TPoint{80, 30}));
  }
}

TEST_F(VideoModesTest, BackToTwentyFiveLinesShrinksTheApplication) {
  Start();
  screen.Resize(80, 50);
  ASSERT_TRUE(SetScreenMode(0x0103));
  TScreen::Flush();
  ASSERT_NE(screen.Text(49).find("Alt+X Exit"), std::string::npos);
  EXPECT_TRUE(SetScreenMode(0x0003));
  TScreen::Flush();
  // The terminal's rows below the new screen are blank, the old status line too.
  for (int row : {25, 40, 49}) EXPECT_EQ(screen.Text(row), std::string(80, ' ')) << "row " << row;
  EXPECT_NE(screen.Text(24).find("Alt+X Exit"), std::string::npos);
  EXPECT_EQ(TScreen::ScreenHeight, 25);
  EXPECT_EQ(app->Size, (TPoint{80, 25}));
  EXPECT_EQ(TProgram::StatusLine->GetBounds(), TRect(0, 24, 80, 25));
  EXPECT_NE(TBoxApp::Screen()[24].find("Alt+X Exit"), std::string::npos);
}

}  // namespace
