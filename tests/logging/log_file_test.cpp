#include "logging/log_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/logging/log_fixture.h"
#include "tests/support/file_size_limit.h"

namespace {

using Lines = std::vector<std::string>;

class LogFileTest : public LogTest {};

// Append keeps what the file held, anew empties it; a missing file is
// created by both.
TEST_F(LogFileTest, AppendKeepsTheContentsAndAnewEmptiesThem) {
  struct Case {
    std::uint16_t Kind;
    bool Exists;
    const char* Expected;
  };
  const Case cases[] = {
      {kLogAppend, true, "OLD\r\nNEW\r\n"},
      {kLogAnew, true, "NEW\r\n"},
      {kLogAppend, false, "NEW\r\n"},
      {kLogAnew, false, "NEW\r\n"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove("run.log");
    if (c.Exists) WriteText("run.log", "OLD\r\n");
    UseLog("run.log");
    RefreshFlags = 0;
    TLogFile log(&clock);
    log.OpenLog(c.Kind);
    EXPECT_EQ(Config.LogMode, 1) << c.Kind;
    EXPECT_EQ(Config.LogName.Str(), "run.log");
    EXPECT_TRUE(StatusRefreshed());
    log.LogLine("NEW");
    EXPECT_EQ(ReadText("run.log"), c.Expected) << c.Kind << " exists " << c.Exists;
  }
}

// Every line is in the file when LogLine returns, bytes as received.
TEST_F(LogFileTest, EveryLineIsInTheFileWhenLogLineReturns) {
  UseLog("run.log");
  TLogFile log(&clock);
  log.OpenLog(kLogAnew);
  const std::string lines[] = {"FIRST", "", "\xC4\xB3 \x1B[0m\r", "LAST"};
  std::string expected;
  for (const std::string& line : lines) {
    log.LogLine(line);
    expected += line + "\r\n";
    EXPECT_EQ(ReadText("run.log"), expected);
  }
}

// Held lines (one receive pass) wait for WriteHeld, which writes them all;
// so many that they pass kHeldMax go at once; after it lines go at once again.
TEST_F(LogFileTest, HeldLinesGoToTheFileTogetherAtWriteHeld) {
  UseLog("run.log");
  TLogFile log(&clock);
  log.OpenLog(kLogAnew);
  log.HoldLines();
  log.LogLine("ONE");
  log.LogLine("TWO");
  EXPECT_EQ(ReadText("run.log"), "") << "held";
  log.WriteHeld();
  EXPECT_EQ(ReadText("run.log"), "ONE\r\nTWO\r\n");
  log.LogLine("THREE");
  EXPECT_EQ(ReadText("run.log"), "ONE\r\nTWO\r\nTHREE\r\n") << "no longer held";

  const std::string line(200, 'x');
  log.HoldLines();
  std::size_t logged = 0;
  while (logged <= TLogFile::kHeldMax) {
    log.LogLine(line);
    logged += line.size() + 2;
  }
  EXPECT_GT(ReadText("run.log").size(), TLogFile::kHeldMax)
      << "a pass's lines are bounded in memory";
  log.LogLine("LAST");
  log.WriteHeld();
  EXPECT_TRUE(ReadText("run.log").ends_with("x\r\nLAST\r\n"));
}

// Lines held when the log closes or the object goes are written first.
TEST_F(LogFileTest, HeldLinesAreWrittenBeforeTheLogCloses) {
  UseLog("run.log");
  {
    TLogFile log(&clock);
    log.OpenLog(kLogAnew);
    log.HoldLines();
    log.LogLine("BEFORE CLOSE");
    log.CloseLog();
    EXPECT_EQ(ReadText("run.log"), "BEFORE CLOSE\r\n");
    log.OpenLog(kLogAppend);
    log.HoldLines();
    log.LogLine("BEFORE END");
  }
  EXPECT_EQ(ReadText("run.log"), "BEFORE CLOSE\r\nBEFORE END\r\n");
}

TEST_F(LogFileTest, EmptyLineIsAnEmptyTextLine) {
  UseLog("run.log");
  TLogFile log(&clock);
  log.OpenLog(kLogAnew);
  log.LogLine("A");
  log.LogLine("");
  log.LogLine("B");
  EXPECT_EQ(ReadText("run.log"), "A\r\n\r\nB\r\n");
}

TEST_F(LogFileTest, FailedOpensLeaveLoggingOff) {
  struct Case {
    const char* LogName;
    std::uint16_t Kind;
    const char* NameAfter;
  };
  const Case cases[] = {
      {"", kLogAppend, ""},
      {"", kLogAnew, ""},
      {"", kLogAutomatic, ""},
      {"missing/run.log", kLogAppend, ""},
      {"missing/run.log", kLogAnew, "missing/run.log"},
      {"missing/run.log", kLogAutomatic, ""},
      {".", kLogAppend, ""},
      {"run.log", 10, "run.log"},
  };
  for (const Case& c : cases) {
    UseLog(c.LogName);
    RefreshFlags = 0;
    TLogFile log(&clock);
    log.OpenLog(c.Kind);
    EXPECT_EQ(Config.LogMode, 0) << c.LogName << " " << c.Kind;
    EXPECT_EQ(Config.LogName.Str(), c.NameAfter) << c.LogName << " " << c.Kind;
    EXPECT_TRUE(StatusRefreshed());
    EXPECT_FALSE(log.LogOpen());
    EXPECT_EQ(LogTitle(), "NO LOGFILE!");
  }
  EXPECT_EQ(Entries(), std::set<std::string>{});
}

// An open that fails closes the log open before: nothing more goes there.
TEST_F(LogFileTest, FailedOpenStopsTheLogOpenBefore) {
  UseLog("first.log");
  TLogFile log(&clock);
  log.OpenLog(kLogAnew);
  log.LogLine("A");
  Config.LogName.Assign("missing/second.log");
  log.OpenLog(kLogAnew);
  log.LogLine("B");
  EXPECT_EQ(ReadText("first.log"), "A\r\n");
  EXPECT_EQ(Config.LogMode, 0);
}

TEST_F(LogFileTest, WriteErrorTurnsLoggingOffButKeepsTheName) {
  UseLog("full.log");
  TLogFile log(&clock);
  log.OpenLog(kLogAppend);
  ASSERT_EQ(Config.LogMode, 1);
  RefreshFlags = 0;
  {
    FileSizeLimit full(0);
    log.LogLine("LOST");
  }
  EXPECT_EQ(Config.LogMode, 0);
  EXPECT_FALSE(log.LogOpen());
  EXPECT_TRUE(StatusRefreshed());
  EXPECT_EQ(Config.LogName.Str(), "full.log");
  EXPECT_EQ(LogTitle(), "NO LOGFILE!");
}

// The echo does not depend on the log: a failing log still prints.
TEST_F(LogFileTest, WriteErrorOfTheLogLeavesThePrinterEcho) {
  WriteText("full.log", "0123456789");
  UseLog("full.log");
  TLogFile log(&clock);
  log.OpenLog(kLogAppend);
  log.OpenPrinter();
  {
    FileSizeLimit full(6);  // the log is longer already, the printer file is empty
    log.LogLine("A");
    log.LogLine("B");
  }
  EXPECT_EQ(Config.LogMode, 0);
  EXPECT_TRUE(Config.PrinterOn);
  EXPECT_EQ(ReadText("printer.txt"), "A\r\nB\r\n");
}

TEST_F(LogFileTest, AutomaticLogIsTheDaysFileInTheDirectoryOfTheLogName) {
  std::filesystem::create_directory("logs");
  WriteText("logs/000101SA.LOG", "EARLIER\r\n");
  UseLog("logs/ANY.LOG");
  TLogFile log(&clock);
  log.OpenLog(kLogAutomatic);
  EXPECT_EQ(Config.LogMode, 2);
  EXPECT_EQ(Config.LogName.Str(), "logs/000101SA.LOG");
  EXPECT_EQ(LogTitle(), "logs/000101SA.LOG");
  log.LogLine("LATER");
  EXPECT_EQ(ReadText("logs/000101SA.LOG"), "EARLIER\r\nLATER\r\n");
  EXPECT_FALSE(std::filesystem::exists("logs/ANY.LOG"));
}

// The automatic log is named once; a new day needs a new opening.
TEST_F(LogFileTest, AutomaticLogKeepsItsFileWhenTheDateChanges) {
  UseLog("ANY.LOG");
  TLogFile log(&clock);
  log.OpenLog(kLogAutomatic);
  clock.SetDate({2000, 1, 2, 0});
  log.LogLine("A");
  EXPECT_EQ(ReadText("000101SA.LOG"), "A\r\n");
  log.OpenLog(kLogAutomatic);
  EXPECT_EQ(Config.LogName.Str(), "000102SU.LOG");
}

TEST_F(LogFileTest, AutomaticLogNeedsAClock) {
  UseLog("ANY.LOG");
  TLogFile log(nullptr);
  log.OpenLog(kLogAutomatic);
  EXPECT_EQ(Config.LogMode, 0);
  EXPECT_EQ(Entries(), std::set<std::string>{});
}

// Construction resumes the saved mode: a log file is appended to, the
// automatic log opens the file of the current day.
TEST_F(LogFileTest, ConstructionResumesTheSavedMode) {
  struct Case {
    std::uint8_t Mode;
    const char* LogName;
    std::uint8_t ModeAfter;
    const char* FileWritten;
  };
  const Case cases[] = {
      {1, "run.log", 1, "run.log"},
      {2, "991231FR.LOG", 2, "000101SA.LOG"},
      {0, "run.log", 0, nullptr},
      {7, "run.log", 0, nullptr},
  };
  for (const Case& c : cases) {
    for (const auto& name : Entries()) std::filesystem::remove(name);
    WriteText(c.LogName, "OLD\r\n");
    UseLog(c.LogName, c.Mode);
    TLogFile log(&clock);
    log.LogLine("NEW");
    EXPECT_EQ(Config.LogMode, c.ModeAfter) << int{c.Mode};
    if (c.FileWritten != nullptr) {
      EXPECT_EQ(Config.LogName.Str(), c.FileWritten);
      std::string expected = c.FileWritten == std::string(c.LogName) ? "OLD\r\nNEW\r\n" : "NEW\r\n";
      EXPECT_EQ(ReadText(c.FileWritten), expected) << int{c.Mode};
    } else {
      EXPECT_EQ(ReadText(c.LogName), "OLD\r\n") << int{c.Mode};
    }
  }
}

// The destructor closes without changing the saved modes.
TEST_F(LogFileTest, DestructionKeepsTheSavedModes) {
  UseLog("run.log", 1);
  Config.PrinterOn = true;
  { TLogFile log(&clock); }
  EXPECT_EQ(Config.LogMode, 1);
  EXPECT_TRUE(Config.PrinterOn);
  EXPECT_EQ(Config.LogName.Str(), "run.log");
}

TEST_F(LogFileTest, TitleFollowsTheLogState) {
  UseLog("logs/run.log");
  EXPECT_EQ(LogTitle(), "NO LOGFILE!");
  Config.LogMode = 1;
  EXPECT_EQ(LogTitle(), "logs/run.log");
  Config.LogMode = 2;
  EXPECT_EQ(LogTitle(), "logs/run.log");
  Config.LogName.Assign("");
  Config.LogMode = 0;
  EXPECT_EQ(LogTitle(), "NO LOGFILE!");
}

// A restart: the lines of the running log come back, and new lines are
// added after them in the same file.
TEST_F(LogFileTest, ReadBackGivesTheRunningLogAndLoggingGoesOn) {
  UseLog("run.log", 1);
  {
    TLogFile before(&clock);
    before.LogLine("ONE");
    before.LogLine("");
    before.LogLine("TWO");
  }
  TLogFile after(&clock);
  Lines lines;
  EXPECT_TRUE(after.ReadBack(65000, [&](const std::string& line) { lines.push_back(line); }));
  EXPECT_EQ(lines, (Lines{"ONE", "", "TWO"}));
  after.LogLine("THREE");
  EXPECT_EQ(ReadText("run.log"), "ONE\r\n\r\nTWO\r\nTHREE\r\n");
}

TEST_F(LogFileTest, ReadBackReadsNothingWhileLoggingIsOff) {
  WriteText("run.log", "OLD\r\n");
  UseLog("run.log", 0);
  TLogFile log(&clock);
  int calls = 0;
  EXPECT_FALSE(log.ReadBack(65000, [&](const std::string&) { ++calls; }));
  EXPECT_EQ(calls, 0);
}

}  // namespace

namespace {

// A file saved over the log by renaming (as the editor saves) replaces it;
// the log follows its name, so the lines after the save are not lost in the
// replaced file. Without a replacement, nothing is reopened.
TEST_F(LogFileTest, TheLogFollowsItsNameWhenTheFileIsReplaced) {
  UseLog("run.log");
  TLogFile log(&clock);
  log.OpenLog(kLogAnew);
  log.LogLine("BEFORE");
  log.FollowLogName();
  log.LogLine("SAME");
  EXPECT_EQ(ReadText("run.log"), "BEFORE\r\nSAME\r\n");

  WriteText("saved.tmp", "EDITED\r\n");
  std::filesystem::rename("saved.tmp", "run.log");
  log.FollowLogName();
  log.LogLine("AFTER");
  EXPECT_EQ(ReadText("run.log"), "EDITED\r\nAFTER\r\n");
  EXPECT_EQ(Config.LogMode, kLogModeFile);

  std::filesystem::remove("run.log");
  std::filesystem::create_directory("run.log");
  RefreshFlags = 0;
  log.FollowLogName();
  EXPECT_EQ(Config.LogMode, kLogModeOff) << "a name that cannot be opened turns logging off";
  EXPECT_TRUE(StatusRefreshed());
}

}  // namespace
