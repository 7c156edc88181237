// The application object: start-up with options, the palette it derives from
// the terminal colour, the command dispatch, the idle rebuild of the bars and
// what it leaves on disk at exit. Each test runs in an empty directory with a
// pseudo-terminal as COM2.
#include "app/console_app.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "app/clock_view.h"
#include "batch/batch_interpreter.h"
#include "core/batch_state.h"
#include "core/commands.h"
#include "core/link_mode.h"
#include "core/program_state.h"
#include "core/saver_state.h"
#include "serial/com_mode.h"
#include "terminal/answer_back.h"
#include "terminal/screen_window.h"
#include "terminal/term_device.h"
#include "terminal/term_reply.h"
#include "terminal/term_screen.h"
#include "terminal/term_window.h"
#include "tests/app/box_app.h"
#include "tests/support/temp_dir_fixture.h"
#include "tests/tv/tv_fixture.h"
#include "tv/check_menu_bar.h"
#include "tv/desktop.h"
#include "tv/edit_window.h"
#include "tv/event_queue.h"
#include "tv/file_editor.h"
#include "tv/menu.h"
#include "tv/menu_bar.h"
#include "tv/screen.h"
#include "tv/status_line.h"

namespace {

// Input that answers each waiting box with Enter, but only after one empty
// poll, so that the box's loop runs the application's idle work first; the
// screen is kept each time a box is answered.
class TBoxAnswers : public platform::Input {
 public:
  bool Poll(platform::InputEvent& out) override {
    if (++polls_ % 2 != 0) return false;
    Pictures.push_back(TBoxApp::Screen());
    out = platform::InputEvent{};
    out.KeyCode = platform::kbEnter;
    return true;
  }
  std::vector<TBoxApp::Picture> Pictures;

 private:
  int polls_ = 0;
};

class ConsoleAppTest : public TempDirTest {
 protected:
  ConsoleAppTest() {
    ResetProgramState();
    ResetBatchState();
    openpty(&master_, &slave_, nullptr, nullptr, nullptr);
    setenv("KORVELT_COM2", ttyname(slave_), 1);
  }
  ~ConsoleAppTest() override {
    app.reset();
    close(slave_);
    close(master_);
    unsetenv("KORVELT_COM2");
  }
  void Start(std::vector<std::string> args = {}) { app = std::make_unique<TConsoleApp>(args); }
  void Handle(std::uint16_t command) {
    TEvent e = MakeCommandEvent(evCommand, command);
    app->HandleEvent(e);
  }
  TCheckMenuBar& Bar() const { return *static_cast<TCheckMenuBar*>(TProgram::MenuBar); }
  std::string FirstMenuTitle() const { return TProgram::MenuBar->Menu->Items->Name; }
  static std::string StatusText(std::uint16_t command) {
    for (const TStatusItem* p = TProgram::StatusLine->Items; p != nullptr; p = p->Next)
      if (p->Command == command) return p->Text;
    return "";
  }

  struct Platform : TvTest {
    void TestBody() override {}
    void ResizeTerminal(int columns, int rows) { screen.Resize(columns, rows); }
    void UseInput(platform::Input& in) { TEventQueue::Install(&in, &waiter, &clock); }
    void SetTime(int hour, int minute, int second) { clock.SetTime(hour, minute, second); }
    bool KeypadTransmit() const { return screen.KeypadTransmit(); }
    void PushKey(std::uint16_t keyCode) { input.PushKey(keyCode); }
    void Push(const platform::InputEvent& event) { input.Push(event); }
  } platform_;
  std::unique_ptr<TConsoleApp> app;
  int master_ = -1, slave_ = -1;
};

TEST_F(ConsoleAppTest, ColourOptionAdjustsTheCyanWindowEntriesOfThePalette) {
  struct Case {
    std::vector<std::string> args;
    std::uint8_t e16, e17, e18, e21;
  };
  for (const Case& c : {Case{{}, 0x37, 0x3F, 0x3F, 0x3E}, Case{{"C=30"}, 0x17, 0x1F, 0x1F, 0x1E},
                        Case{{"C=$30"}, 0x37, 0x3F, 0x3F, 0x30}}) {
    ResetProgramState();
    Start(c.args);
    const TPalette& p = app->GetPalette();
    EXPECT_EQ(p[16], c.e16);
    EXPECT_EQ(p[17], c.e17);
    EXPECT_EQ(p[18], c.e18);
    EXPECT_EQ(p[21], c.e21);
    app.reset();
  }
}

TEST_F(ConsoleAppTest, ColourStaysAfterARestartButTheDelayOptionDoesNot) {
  Start({"C=30", "D:20"});
  EXPECT_EQ(CharDelay, 20);
  app.reset();
  ResetProgramState();
  Start();
  EXPECT_EQ(Config.TermColor, 0x1E);
  EXPECT_EQ(CharDelay, 8);
}

TEST_F(ConsoleAppTest, AltSpaceTogglesTheFilterAndTheFirstMenuTitleKeepingTheMarks) {
  Start();
  app->Idle();
  EXPECT_EQ(FirstMenuTitle(), "~\xF0~");
  TEvent e = MakeKeyEvent(kbAltSpace);
  app->HandleEvent(e);
  EXPECT_FALSE(FilterOn);
  app->Idle();
  EXPECT_EQ(FirstMenuTitle(), "~?~");
  EXPECT_TRUE(Bar().IsChecked(Config.ComMode));
  EXPECT_TRUE(Bar().IsChecked(Config.SaverChoice));
  EXPECT_TRUE(Bar().IsChecked(Config.ColumnChoice));
}

TEST_F(ConsoleAppTest, ComModeCommandsReopenTheLineAndMoveTheMark) {
  Start();
  app->Idle();
  ASSERT_TRUE(app->TermWindow->Device->Port.IsOpen());
  EXPECT_EQ(Config.SpeedLabel.Str(), "9600");
  Handle(serial::cmSwapSpeed);
  EXPECT_EQ(Config.ComMode, 0xFF80);
  EXPECT_EQ(Config.SpeedLabel.Str(), "1200");
  app->Idle();
  EXPECT_TRUE(Bar().IsChecked(0xFF80));
  EXPECT_FALSE(Bar().IsChecked(0xFF90));
  Handle(0xFF92);
  EXPECT_EQ(Config.FramingLabel.Str(), "8N1");
}

TEST_F(ConsoleAppTest, DispatchTable) {
  Start();
  app->Idle();
  Handle(cmLinkMode);
  Handle(cmLinkMode);
  EXPECT_EQ(Config.LinkMode, 2);
  Handle(cmLinkMode);
  EXPECT_EQ(Config.LinkMode, 0);

  Handle(cmColumns132);
  EXPECT_EQ(Config.TermColumns, 132);
  EXPECT_TRUE(Bar().IsChecked(cmColumns132));
  EXPECT_FALSE(Bar().IsChecked(cmColumns80));

  Handle(cmLifeSaver);
  EXPECT_EQ(Config.SaverChoice, cmLifeSaver);
  EXPECT_TRUE(Bar().IsChecked(cmLifeSaver));
  EXPECT_FALSE(Bar().IsChecked(cmRandomSaver));

  Handle(cmForce);
  EXPECT_TRUE(BatchReady);
  Handle(cmAutoMode);
  EXPECT_TRUE(Config.AutoMode);
}

TEST_F(ConsoleAppTest, BatchStatusOpensTheBatchDialogOrPausesResumesAndCancelsTheWait) {
  Start();
  Handle(cmBatchStatus);
  TEvent e;
  app->GetEvent(e);
  EXPECT_EQ(e.message.command, cmBatchfile);

  BatchState = kBatchRunning;
  WaitEnd = 500;
  Handle(cmBatchStatus);
  EXPECT_EQ(WaitEnd, 0);
  EXPECT_EQ(BatchState, kBatchRunning);
  Handle(cmBatchStatus);
  EXPECT_EQ(BatchState, kBatchPaused);
  Handle(cmBatchStatus);
  EXPECT_EQ(BatchState, kBatchRunning);
}

// The terminal's keypad sends its own keys only while a VAX host has asked
// for the keypad's application mode, and goes back when either changes.
TEST_F(ConsoleAppTest, TheTerminalKeypadTransmitsWhileTheVaxHostWantsApplicationKeys) {
  struct Case {
    std::uint8_t linkMode;
    bool keypadApp, transmit;
  };
  const Case cases[] = {{kLinkVax, true, true},
                        {kLinkMmc, true, false},
                        {kLinkVax, false, false},
                        {kLinkMpt, false, false}};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.linkMode} << " " << c.keypadApp);
    Config.LinkMode = c.linkMode;
    Config.KeypadAppMode = c.keypadApp;
    app->Idle();
    EXPECT_EQ(platform_.KeypadTransmit(), c.transmit);
  }
}

TEST_F(ConsoleAppTest, AnEnquiryIsOwedNotPostedAndTheBatchGoesOn) {
  Start();
  EnquirySeen = true;
  BatchState = kBatchRunning;
  PromptMatched = true;
  PromptReleaseTime = -1;  // over
  app->Idle();
  EXPECT_FALSE(EnquirySeen);
  EXPECT_EQ(OwedReplies.Texts(), std::vector<std::string>{AnswerBack()});
  EXPECT_FALSE(PromptMatched) << "the batch step ran in the same pass";
  EXPECT_LE(app->IdleTimeout(), 100) << "the loop wakes up when the reply is due";
  OwedReplies.Clear();
}

TEST_F(ConsoleAppTest, TheClockIsUpdatedOnlyWhileNoSaverIsOnTheScreen) {
  Start();
  struct Case {
    std::uint8_t saverState;
    bool updated;
  };
  int second = 0;
  for (Case c : {Case{0, true}, Case{1, true}, Case{2, true}, Case{3, false}, Case{4, false}}) {
    SCOPED_TRACE(int{c.saverState});
    std::string before = app->Clock->Text;
    platform_.SetTime(10, 0, ++second);
    SaverState = c.saverState;
    app->Idle();
    SaverState = 0;
    EXPECT_EQ(app->Clock->Text, c.updated ? "10:00:0" + std::to_string(second) : before);
  }
}

// The whole loop: quiet passes start the saver after 300 s, the key that
// ends it reaches neither the status line (F9 would send a break) nor a
// window, and the next pass gives the console its screen back.
TEST_F(ConsoleAppTest, TheSaverTakesTheScreenAfterFiveQuietMinutesAndTheEndingKeyDoesNothingElse) {
  Start();
  Config.SaverChoice = cmBlankSaver;
  TEvent e;
  app->GetEvent(e);  // a quiet moment
  platform_.SetTime(10, 0, 0);
  app->GetEvent(e);  // the quiet period begins
  ASSERT_EQ(SaverState, 2);
  TBoxApp::Picture before = TBoxApp::Screen();
  platform_.SetTime(10, 5, 0);
  app->GetEvent(e);
  EXPECT_EQ(SaverState, 2);
  platform_.SetTime(10, 5, 1);
  app->GetEvent(e);
  ASSERT_EQ(SaverState, 3);
  for (const std::string& row : TBoxApp::Screen()) EXPECT_EQ(row, std::string(80, ' '));

  platform_.PushKey(platform::kbF9);
  app->GetEvent(e);
  EXPECT_EQ(e.what, evNothing);
  EXPECT_EQ(SaverState, 4);
  app->GetEvent(e);  // the saver goes; the quiet pass begins a new period
  EXPECT_EQ(SaverState, 1);
  TBoxApp::Picture after = TBoxApp::Screen();
  EXPECT_TRUE(
      std::equal(after.begin() + 1, after.end(), before.begin() + 1));  // the clock moved on
  EXPECT_FALSE(TScreen::CursorOff);
}

// The status line shows a WAIT in the pass that reads it and each new count
// in the pass that makes it, before the loop sleeps to the next second.
// While a saver is on the screen nothing draws over it, not even the status
// line rebuilt on every pass of a running WAIT; a new terminal size ends the
// saver at once with the console drawn again, so the next key is the
// operator's and not swallowed.
TEST_F(ConsoleAppTest, NothingDrawsOverARunningSaverAndANewTerminalSizeEndsIt) {
  Start();
  Config.SaverChoice = cmBlankSaver;
  BatchState = kBatchRunning;
  WaitEnd = 11 * 3600;
  TEvent e;
  app->GetEvent(e);
  platform_.SetTime(10, 0, 0);
  app->GetEvent(e);
  platform_.SetTime(10, 5, 1);
  app->GetEvent(e);
  ASSERT_EQ(SaverState, 3);
  for (int second = 2; second < 5; ++second) {
    platform_.SetTime(10, 5, second);
    app->GetEvent(e);
    EXPECT_EQ(RefreshFlags, 0) << "the status line was rebuilt";
    TBoxApp::Picture shown = TBoxApp::Screen();
    EXPECT_TRUE(std::all_of(shown.begin(), shown.end(),
                            [](const std::string& row) { return row == std::string(80, ' '); }))
        << "drawn over the saver at second " << second;
  }

  platform_.ResizeTerminal(100, 40);
  platform::InputEvent resize;
  resize.Kind = platform::InputKind::Resize;
  platform_.Push(resize);
  app->GetEvent(e);
  EXPECT_LT(SaverState, 3) << "the saver was not ended";
  TBoxApp::Picture shown = TBoxApp::Screen();
  EXPECT_EQ(shown.front().size(), 100u);
  EXPECT_NE(shown.back().find("COM2"), std::string::npos) << shown.back();
  EXPECT_FALSE(TScreen::CursorOff);
  platform_.PushKey(platform::kbF9);
  app->GetEvent(e);
  EXPECT_EQ(e.what, evCommand) << "F9 is the status line's Break, not swallowed";
  EXPECT_EQ(e.message.command, cmBreak);
}

TEST_F(ConsoleAppTest, ARunningWaitHoldsTheBatchBackAndShowsItsSecondsInTheSamePass) {
  WriteText("WAIT.MML", "!WAIT 5\r\n");
  Start();
  platform_.SetTime(12, 0, 0);
  app->Idle();
  BatchLevel = 0;
  BatchOpen("WAIT.MML");
  app->Idle();
  EXPECT_EQ(StatusText(cmBatchStatus), "    5");
  platform_.SetTime(12, 0, 4);
  app->Idle();
  EXPECT_EQ(StatusText(cmBatchStatus), "    1");

  WaitEnd = 12 * 3600 + 30;
  PromptMatched = true;
  PromptReleaseTime = 0;  // long due
  app->Idle();
  EXPECT_EQ(WaitLeft, 26);
  EXPECT_TRUE(PromptMatched);
  EXPECT_EQ(StatusText(cmBatchStatus), "   26");

  platform_.SetTime(12, 0, 30);
  app->Idle();
  EXPECT_EQ(WaitEnd, 0);
  app->Idle();
  EXPECT_FALSE(PromptMatched);
  EXPECT_TRUE(BatchReady);
}

TEST_F(ConsoleAppTest, TheLoopDoesNotWaitWhileTheBatchCanReadOrSendALine) {
  std::string batch;
  for (int i = 0; i < 20; ++i) batch += "!PDELAY 1\r\n";
  WriteText("RUN.MML", batch + "DISPLAY;\r\n");
  Start();
  app->Idle();
  BatchLevel = 0;
  BatchOpen("RUN.MML");
  // Twenty control lines and the text line's reading, one line a pass, and
  // no pass waits for a timeout before the next.
  int passes = 0;
  for (; app->IdleTimeout() == 0 && passes < 100; ++passes) app->Idle();
  EXPECT_EQ(passes, 21);
  EXPECT_TRUE(LinePending);
  // The line waits for the exchange now: the loop may sleep until it comes.
  EXPECT_GT(app->IdleTimeout(), 0);
  BatchReady = true;
  EXPECT_EQ(app->IdleTimeout(), 0);
}

TEST_F(ConsoleAppTest, ALineThatDoesNotOpenIsReportedWhileStartingAndTheStartGoesOn) {
  TBoxAnswers answers;
  platform_.UseInput(answers);
  setenv("KORVELT_COM2", "no-such-line", 1);
  Start();
  ASSERT_EQ(answers.Pictures.size(), 1u);
  ASSERT_NE(app->Clock, nullptr);
  ASSERT_NE(app->TermWindow, nullptr);
  EXPECT_FALSE(app->TermWindow->Device->Port.IsOpen());
  app->Idle();
  EXPECT_GE(app->IdleTimeout(), 0);  // the clock's next second
}

TEST_F(ConsoleAppTest, AboutShowsTheVersionAndTheNoticeCentredAndRightClicksActAsEnter) {
  TBoxAnswers answers;
  platform_.UseInput(answers);
  Start();
  app->Idle();
  Handle(cmAbout);
  ASSERT_EQ(answers.Pictures.size(), 1u);
  TBoxApp::Picture text = TBoxApp::BoxText(answers.Pictures.front());
  EXPECT_EQ(text[0], TBoxApp::Centred("KORVELT   VERSION 1.042\xE1"));
  EXPECT_NE(text[1], TBoxApp::Centred(""));
  EXPECT_NE(text[2], TBoxApp::Centred(""));

  TEvent click{};
  click.what = evMouseDown;
  click.mouse.buttons = platform::mbRightButton;
  click.mouse.where = TPoint{40, 10};
  app->HandleEvent(click);
  EXPECT_EQ(click.what, evNothing);
  TEvent e;
  app->GetEvent(e);
  EXPECT_EQ(e.what, evKeyDown);
  EXPECT_EQ(e.keyDown.keyCode, platform::kbEnter);
}

TEST_F(ConsoleAppTest, TheLogCommandsStopARunningLogAndTheTitleFollows) {
  Start();
  for (std::uint16_t command : {cmLogStatus, cmLoggingOff}) {
    SCOPED_TRACE(command);
    Config.LogName.Assign("SESSION.LOG");
    app->TermWindow->Device->Log->OpenLog(800);
    ASSERT_EQ(Config.LogMode, 1);
    app->Idle();
    ASSERT_EQ(app->TermWindow->Title, "SESSION.LOG");
    TEvent e = MakeCommandEvent(evCommand, command);
    app->HandleEvent(e);
    EXPECT_EQ(e.what, evNothing);
    EXPECT_EQ(Config.LogMode, 0);
    EXPECT_EQ(RefreshFlags & kRefreshStatusLine, kRefreshStatusLine);
    app->Idle();
    EXPECT_EQ(app->TermWindow->Title, "NO LOGFILE!");
  }
}

TEST_F(ConsoleAppTest, ExitWritesTheSettingsAndHistoriesAndErasesTheKeyBatch) {
  WriteText("KORVELT.TMP", "OLD\r\n");
  Start();
  app.reset();
  EXPECT_EQ(ReadFile("KORVELT.CFG").size(), 1495u);
  EXPECT_EQ(Mode("KORVELT.CFG"), 0600u);
  EXPECT_EQ(ReadFile("KORVELT.HIS"), (Bytes{1, 0, 0}));
  EXPECT_FALSE(Entries().count("KORVELT.TMP"));
}

TEST_F(ConsoleAppTest, OnlyAnEndForcedByASignalRescuesModifiedEditorText) {
  for (bool forced : {false, true}) {
    SCOPED_TRACE(forced ? "ended by a signal" : "a normal end");
    Start();
    Handle(cmNewFile);
    auto* window = dynamic_cast<TEditWindow*>(TProgram::DeskTop->Current);
    ASSERT_NE(window, nullptr);
    window->Editor->SetText("typed");
    window->Editor->Modified = true;
    TGroup::QuitAll = forced;  // as the event loop leaves it after SIGHUP or SIGTERM
    app.reset();
    EXPECT_EQ(Entries().count("UNTITLED.SAV"), forced ? 1u : 0u);
    if (forced) {
      EXPECT_EQ(ReadText("UNTITLED.SAV"), "typed");
    }
    TGroup::QuitAll = false;
  }
}

}  // namespace

namespace {

// Both terminal windows cover the desktop in every mode, and the emulated
// screen fills its window below the command line, keeping its state.
TEST_F(ConsoleAppTest, AVideoModeChangeRefitsBothTerminalWindowsAndTheScreen) {
  platform_.ResizeTerminal(80, 50);
  Start();
  TTermScreen& term = *app->ScreenWindow->Screen;
  term.CurX = 7;
  Handle(cmVideo50);
  ASSERT_EQ(TScreen::ScreenMode, 0x0103);
  TRect desk = TProgram::DeskTop->GetExtent();
  EXPECT_EQ(app->ScreenWindow->Size, desk.b - desk.a);
  EXPECT_EQ(app->TermWindow->Size, desk.b - desk.a);
  EXPECT_EQ(term.Origin, (TPoint{0, 1}));
  EXPECT_EQ(term.Size, (TPoint{80, 47}));
  EXPECT_EQ(term.CurX, 7);
}

// The mode is the operator's choice: a terminal too low for it shows what
// fits and never puts its own rows in the settings.
TEST_F(ConsoleAppTest, ATerminalTooLowForTheModeKeepsTheModeChosen) {
  platform_.ResizeTerminal(80, 24);
  Start();
  app->Idle();
  EXPECT_TRUE(Bar().IsChecked(cmVideo28));  // the default mode, cut to 24 rows
  Handle(cmVideo50);
  app->Idle();
  EXPECT_EQ(TScreen::ScreenMode, 0x0103);
  EXPECT_EQ(TScreen::ScreenHeight, 24);
  EXPECT_TRUE(Bar().IsChecked(cmVideo50));
  EXPECT_FALSE(Bar().IsChecked(cmVideo28));
  app.reset();
  Bytes cfg = ReadFile("KORVELT.CFG");
  ASSERT_GE(cfg.size(), 2u);
  EXPECT_EQ(Bytes(cfg.begin(), cfg.begin() + 2), (Bytes{0x03, 0x01}));

  platform_.ResizeTerminal(80, 50);
  Start();
  EXPECT_EQ(TScreen::ScreenMode, 0x0103);
  EXPECT_EQ(TScreen::ScreenHeight, 50);
}

// On a terminal two columns wider than a line, the terminal window shows
// the whole line inside its frame, and so does the screen window its grid.
TEST_F(ConsoleAppTest, TheTerminalWindowsGrowWithTheTerminalsWidth) {
  for (int columns : {82, 134, 162}) {
    SCOPED_TRACE(columns);
    platform_.ResizeTerminal(columns, 30);
    Start();
    EXPECT_EQ(app->TermWindow->Size.x, columns);
    EXPECT_EQ(app->TermWindow->Device->Size.x, columns - 2);
    EXPECT_EQ(app->ScreenWindow->Screen->Size.x, columns);
    app.reset();
  }
}

}  // namespace
