// The application object in the basic build: a first start without
// KORVELT.CFG, the link-mode and batch-pause commands of the two editions,
// and the 1084-byte record written at exit. Each test runs in an empty
// directory with a pseudo-terminal as COM2.
#include "basic/basic_app.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "basic/basic_config_file.h"
#include "core/basic_commands.h"
#include "core/batch_state.h"
#include "core/commands.h"
#include "core/edition.h"
#include "core/link_mode.h"
#include "core/program_state.h"
#include "terminal/term_window.h"
#include "tests/support/temp_dir_fixture.h"
#include "tests/tv/tv_fixture.h"
#include "tv/desktop.h"
#include "tv/dialog.h"
#include "tv/screen.h"
#include "tv/status_line.h"

namespace {

class BasicAppTest : public TempDirTest {
 protected:
  BasicAppTest() {
    ResetProgramState();
    ResetBatchState();
    openpty(&master_, &slave_, nullptr, nullptr, nullptr);
    setenv("KORVELT_COM2", ttyname(slave_), 1);
  }
  ~BasicAppTest() override {
    app.reset();
    Edition = TEdition::Full;
    close(slave_);
    close(master_);
    unsetenv("KORVELT_COM2");
  }
  void Start(TEdition edition) {
    Edition = edition;
    app = std::make_unique<TBasicApp>();
    app->Idle();
  }
  void Handle(std::uint16_t command) {
    TEvent e = MakeCommandEvent(evCommand, command);
    app->HandleEvent(e);
    app->Idle();
  }
  static bool StatusShows(const std::string& text) {
    for (const TStatusItem* p = TProgram::StatusLine->Items; p != nullptr; p = p->Next)
      if (p->Text == text) return true;
    return false;
  }

  struct Platform : TvTest {
    void TestBody() override {}
  } platform_;
  std::unique_ptr<TBasicApp> app;
  int master_ = -1, slave_ = -1;
};

TEST_F(BasicAppTest, AFirstStartCreatesAnEmptyRecordAndComesUpOnCom2At1200With7E1) {
  Start(TEdition::Basic1010);
  EXPECT_TRUE(std::filesystem::exists("KORVELT.CFG"));
  EXPECT_EQ(ReadFile("KORVELT.CFG").size(), 0U) << "created empty at once";
  EXPECT_EQ(TScreen::ScreenMode, 0x0003);
  EXPECT_EQ(Config.ComMode, 0xFF80);
  EXPECT_TRUE(StatusShows(" COM2"));
  EXPECT_TRUE(StatusShows("1200"));
  EXPECT_TRUE(StatusShows("7E1"));
  EXPECT_EQ(app->ScreenWindow, nullptr) << "no emulated screen window";
  EXPECT_EQ(app->TermWindow->Flags, 0) << "no frame controls";
  // The desktop less its bottom row, also on a screen of another size.
  for (int rows : {25, 50, 28}) {
    app->ChangeBounds(TRect(0, 0, 80, rows));
    TRect bounds = app->TermWindow->GetBounds();
    EXPECT_EQ(bounds.a.y, 0) << rows;
    EXPECT_EQ(bounds.b.y, app->DeskTop->Size.y - 1) << rows;
    EXPECT_EQ(bounds.b.x, app->DeskTop->Size.x) << rows;
  }
  app.reset();
  Bytes record = ReadFile("KORVELT.CFG");
  ASSERT_EQ(record.size(), kBasicConfigSize);
  EXPECT_EQ(Mode("KORVELT.CFG"), 0600U);
  EXPECT_EQ(record[351] | record[352] << 8, 1016) << "the Chaotic saver";
}

TEST_F(BasicAppTest, TerminalModeAlternatesMmcAndMptmon) {
  Start(TEdition::Basic109);
  EXPECT_TRUE(StatusShows("MMC   "));
  Handle(cmBasicLinkMode);
  EXPECT_EQ(Config.LinkMode, kLinkMpt);
  EXPECT_TRUE(StatusShows("MPTMON"));
  Handle(cmBasicLinkMode);
  EXPECT_EQ(Config.LinkMode, kLinkMmc);
}

TEST_F(BasicAppTest, OnlyEdition1010PausesAndResumesABatch) {
  struct Case {
    TEdition edition;
    std::uint8_t afterOne, afterTwo;
  };
  for (const Case& c : {Case{TEdition::Basic1010, kBatchPaused, kBatchRunning},
                        Case{TEdition::Basic109, kBatchRunning, kBatchRunning}}) {
    Start(c.edition);
    BatchState = kBatchRunning;
    Handle(cmBasicBatchPause);
    EXPECT_EQ(BatchState, c.afterOne);
    Handle(cmBasicBatchPause);
    EXPECT_EQ(BatchState, c.afterTwo);
    BatchState = kBatchIdle;
    app.reset();
  }
}

// The batch step goes to the terminal window, which an open dialog keeps
// from getting it: meanwhile the idle cycle posts none and the loop may
// wait; the step comes once the dialog has closed.
TEST_F(BasicAppTest, AReadyBatchWaitsForAnOpenDialogWithoutKeepingTheLoopBusy) {
  Start(TEdition::Basic109);
  BatchState = kBatchRunning;
  BatchReady = true;
  auto* dialog = new TDialog(TRect(0, 0, 30, 8), "Box");
  app->DeskTop->Insert(dialog);
  dialog->Select();
  dialog->SetState(sfModal, true);
  TEvent e;
  app->GetEvent(e);
  EXPECT_EQ(e.what, evNothing);
  EXPECT_NE(app->IdleTimeout(), 0);
  delete dialog;
  app->GetEvent(e);
  EXPECT_EQ(e.what, evTermCommand);
  EXPECT_EQ(e.message.command, cmBasicBatchStep);
  EXPECT_EQ(app->IdleTimeout(), 0);
  BatchState = kBatchIdle;
}

// The full console's saver commands share numbers with the basic editions'
// own (1017, 1018): only the basic commands are dispatched here.
TEST_F(BasicAppTest, TheFullConsolesCommandsAreNotDispatched) {
  Start(TEdition::Basic1010);
  const std::uint16_t saver = Config.SaverChoice;
  for (std::uint16_t command :
       {std::uint16_t{cmLifeSaver}, std::uint16_t{cmAntSaver}, std::uint16_t{cmRandomSaver}}) {
    Handle(command);
    EXPECT_EQ(Config.SaverChoice, saver) << command;
  }
  Handle(cmBlankSaver);
  EXPECT_EQ(Config.SaverChoice, cmBlankSaver) << "its own saver commands are";
}

}  // namespace
