#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "logging/log_file.h"
#include "logging/log_reader.h"
#include "tests/logging/log_fixture.h"

namespace {

class PrinterEchoTest : public LogTest {};

// Puts SIGPIPE at its default disposition (ending the process) for its
// lifetime, as a process that did not ignore it would have.
class DefaultPipeSignal {
 public:
  DefaultPipeSignal() {
    struct sigaction deflt {};
    deflt.sa_handler = SIG_DFL;
    sigemptyset(&deflt.sa_mask);
    sigaction(SIGPIPE, &deflt, &previous_);
  }
  ~DefaultPipeSignal() { sigaction(SIGPIPE, &previous_, nullptr); }
  DefaultPipeSignal(const DefaultPipeSignal&) = delete;
  DefaultPipeSignal& operator=(const DefaultPipeSignal&) = delete;

 private:
  struct sigaction previous_ {};
};

TEST_F(PrinterEchoTest, OpenPrinterTurnsTheEchoOn) {
  TLogFile log(&clock);
  log.OpenPrinter();
  EXPECT_TRUE(Config.PrinterOn);
  EXPECT_TRUE(StatusRefreshed());
  log.LogLine("A");
  log.LogLine("");
  EXPECT_EQ(ReadText("printer.txt"), "A\r\n\r\n");
}

// Logging off and the echo on: lines go to the printer only.
TEST_F(PrinterEchoTest, WithLoggingOffLinesGoToThePrinterOnly) {
  UseLog("run.log", 0);
  TLogFile log(&clock);
  log.OpenPrinter();
  log.LogLine("ONLY PRINTED");
  EXPECT_EQ(ReadText("printer.txt"), "ONLY PRINTED\r\n");
  EXPECT_EQ(Entries(), std::set<std::string>{"printer.txt"});
}

TEST_F(PrinterEchoTest, LogAndPrinterGetTheSameLines) {
  UseLog("run.log");
  TLogFile log(&clock);
  log.OpenLog(kLogAnew);
  log.OpenPrinter();
  log.LogLine("BOTH");
  EXPECT_EQ(ReadText("run.log"), "BOTH\r\n");
  EXPECT_EQ(ReadText("printer.txt"), "BOTH\r\n");
}

TEST_F(PrinterEchoTest, ClosePrinterTurnsTheEchoOff) {
  TLogFile log(&clock);
  log.OpenPrinter();
  log.LogLine("A");
  RefreshFlags = 0;
  log.ClosePrinter();
  EXPECT_FALSE(Config.PrinterOn);
  EXPECT_FALSE(log.PrinterOpen());
  EXPECT_TRUE(StatusRefreshed());
  log.LogLine("B");
  EXPECT_EQ(ReadText("printer.txt"), "A\r\n");
}

TEST_F(PrinterEchoTest, PrinterThatCannotBeOpenedLeavesTheEchoOff) {
  printer.Set("missing/printer.txt");
  TLogFile log(&clock);
  log.OpenPrinter();
  EXPECT_FALSE(Config.PrinterOn);
  EXPECT_TRUE(StatusRefreshed());
}

TEST_F(PrinterEchoTest, WriteErrorTurnsTheEchoOff) {
  printer.Set("/dev/full");
  UseLog("run.log");
  TLogFile log(&clock);
  log.OpenLog(kLogAnew);
  log.OpenPrinter();
  ASSERT_TRUE(Config.PrinterOn);
  RefreshFlags = 0;
  log.LogLine("A");
  EXPECT_FALSE(Config.PrinterOn);
  EXPECT_FALSE(log.PrinterOpen());
  EXPECT_TRUE(StatusRefreshed());
  log.LogLine("B");
  EXPECT_EQ(ReadText("run.log"), "A\r\nB\r\n");
  EXPECT_EQ(Config.LogMode, 1);
}

// Without a printer opened, a saved echo flag goes off at the first line.
TEST_F(PrinterEchoTest, EchoFlagWithoutAnOpenPrinterGoesOffAtTheFirstLine) {
  TLogFile log(&clock);
  Config.PrinterOn = true;
  log.LogLine("A");
  EXPECT_FALSE(Config.PrinterOn);
  EXPECT_FALSE(std::filesystem::exists("printer.txt"));
}

// A saved echo resumes at start, as a saved log does.
TEST_F(PrinterEchoTest, SavedEchoReopensThePrinterAtConstruction) {
  Config.PrinterOn = true;
  TLogFile log(&clock);
  EXPECT_TRUE(Config.PrinterOn);
  log.LogLine("RESUMED");
  EXPECT_EQ(ReadText("printer.txt"), "RESUMED\r\n");
}

TEST_F(PrinterEchoTest, SavedEchoWithoutAPrinterIsClearedAtConstruction) {
  printer.Set("missing/printer.txt");
  Config.PrinterOn = true;
  TLogFile log(&clock);
  EXPECT_FALSE(Config.PrinterOn);
}

TEST_F(PrinterEchoTest, PipeTargetFeedsTheCommand) {
  printer.Set("|cat > piped.txt");
  TLogFile log(&clock);
  log.OpenPrinter();
  ASSERT_TRUE(Config.PrinterOn);
  log.LogLine("A");
  log.LogLine("");
  log.LogLine("\xB3\x1B[0m");
  log.ClosePrinter();
  EXPECT_EQ(ReadText("piped.txt"), "A\r\n\r\n\xB3\x1B[0m\r\n");
}

// A command that ends without reading: the pipe fills, then the write fails
// for want of a reader. The process must live on with the echo off and the
// log still written.
TEST_F(PrinterEchoTest, CommandThatEndsTurnsTheEchoOffAndTheProcessLivesOn) {
  DefaultPipeSignal defaultPipeSignal;
  printer.Set("|true");
  UseLog("run.log");
  TLogFile log(&clock);
  log.OpenLog(kLogAnew);
  log.OpenPrinter();
  ASSERT_TRUE(Config.PrinterOn);
  const std::string line(kLogLineMax, 'x');
  constexpr int kMoreThanAPipeHolds = 100000;
  int lines = 0;
  while (Config.PrinterOn && lines < kMoreThanAPipeHolds) {
    log.LogLine(line);
    ++lines;
  }
  EXPECT_FALSE(Config.PrinterOn);
  EXPECT_FALSE(log.PrinterOpen());
  EXPECT_EQ(Config.LogMode, 1);
  log.LogLine("AFTER");
  EXPECT_EQ(ReadText("run.log").size(), static_cast<std::size_t>(lines) * (line.size() + 2) + 7);
}

// A printer command that reads nothing: the lines fill its pipe, then wait;
// after the stall limit without progress (a line or the idle poll finds it)
// the echo goes off and the log goes on.
TEST_F(PrinterEchoTest, APrinterThatStopsTakingDataTurnsTheEchoOff) {
  printer.Set("|exec sleep 100000");
  UseLog("run.log");
  TLogFile log(&clock);
  log.OpenLog(kLogAnew);
  log.OpenPrinter();
  ASSERT_TRUE(Config.PrinterOn);
  const std::string line(kLogLineMax, 'x');
  constexpr int kLines = 400;  // more than the pipe holds, less than pipe and queue
  for (int i = 0; i < kLines; ++i) log.LogLine(line);
  ASSERT_TRUE(Config.PrinterOn) << "no time has passed";
  clock.Advance(platform::Printer::kStallMillis - 1);
  log.PollPrinter();
  EXPECT_TRUE(Config.PrinterOn);
  RefreshFlags = 0;
  clock.Advance(1);
  log.PollPrinter();
  EXPECT_FALSE(Config.PrinterOn);
  EXPECT_FALSE(log.PrinterOpen());
  EXPECT_TRUE(StatusRefreshed());
  log.LogLine("AFTER");
  EXPECT_EQ(Config.LogMode, 1);
  EXPECT_EQ(ReadText("run.log").size(), kLines * (line.size() + 2) + 7);
}

}  // namespace
