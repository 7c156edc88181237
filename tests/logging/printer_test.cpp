#include "platform/printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "tests/logging/log_fixture.h"

namespace {

class PrinterTest : public TempDirTest {};

TEST(PrinterTarget, IsTheVariableOrLp) {
  ScopedEnv variable(platform::kPrinterVariable, nullptr);
  EXPECT_EQ(platform::PrinterTarget(), "|lp");
  variable.Set("");
  EXPECT_EQ(platform::PrinterTarget(), "|lp");
  variable.Set("/dev/usb/lp0");
  EXPECT_EQ(platform::PrinterTarget(), "/dev/usb/lp0");
}

TEST_F(PrinterTest, FileTargetIsWrittenAtItsEnd) {
  WriteText("prn.txt", "OLD");
  platform::Printer printer;
  ASSERT_TRUE(printer.Open("prn.txt"));
  EXPECT_TRUE(printer.Write("NEW", 0));
  EXPECT_TRUE(printer.Close());
  EXPECT_FALSE(printer.IsOpen());
  EXPECT_EQ(ReadText("prn.txt"), "OLDNEW");
}

TEST_F(PrinterTest, TargetsThatCannotBeOpened) {
  const char* targets[] = {"missing/prn.txt", "", "|", "|   "};
  for (const char* target : targets) {
    platform::Printer printer;
    EXPECT_FALSE(printer.Open(target)) << target;
    EXPECT_FALSE(printer.IsOpen());
    EXPECT_FALSE(printer.Write("X", 0)) << target;
  }
}

// Closing waits for the command, and its exit status is the result.
TEST_F(PrinterTest, CloseWaitsForTheCommandAndGivesItsStatus) {
  platform::Printer good;
  ASSERT_TRUE(good.Open("|cat > out.txt"));
  EXPECT_TRUE(good.Write("DONE", 0));
  EXPECT_TRUE(good.Close());
  EXPECT_EQ(ReadText("out.txt"), "DONE");

  platform::Printer failing;
  ASSERT_TRUE(failing.Open("|cat > /dev/null; exit 3"));
  EXPECT_FALSE(failing.Close());
}

TEST_F(PrinterTest, ReopeningClosesTheTargetBefore) {
  platform::Printer printer;
  ASSERT_TRUE(printer.Open("|cat > first.txt"));
  printer.Write("1", 0);
  ASSERT_TRUE(printer.Open("second.txt"));
  printer.Write("2", 0);
  printer.Close();
  EXPECT_EQ(ReadText("first.txt"), "1");
  EXPECT_EQ(ReadText("second.txt"), "2");
}

// A spooler's messages must not reach the console's terminal.
TEST_F(PrinterTest, CommandOutputAndErrorsDoNotReachOurStreams) {
  int out = open("streams.txt", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(out, 0);
  int savedOut = dup(STDOUT_FILENO), savedErr = dup(STDERR_FILENO);
  dup2(out, STDOUT_FILENO);
  dup2(out, STDERR_FILENO);
  bool opened = false, closed = false;
  {
    platform::Printer printer;
    opened = printer.Open("|cat; echo request id is lp-1; echo warning >&2");
    printer.Write("PRINTED", 0);
    closed = printer.Close();
  }
  dup2(savedOut, STDOUT_FILENO);
  dup2(savedErr, STDERR_FILENO);
  close(savedOut);
  close(savedErr);
  close(out);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(closed);
  EXPECT_EQ(ReadText("streams.txt"), "");
}

// A FIFO as the printer, its reading end held by the test: the test decides
// when the printer takes data.
class SlowPrinterTest : public TempDirTest {
 protected:
  SlowPrinterTest() {
    mkfifo("prn", 0600);
    reader_ = platform::UniqueFd(open("prn", O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  }
  // Writes lines at `now` until more than a page of them waits in the queue.
  void FillUp(platform::Printer& printer, std::int64_t now) {
    const std::string line(100, 'x');
    for (int i = 0; i < 10000 && printer.Queued() <= kPage; ++i)
      ASSERT_TRUE(printer.Write(line, now));
    ASSERT_GT(printer.Queued(), kPage);
  }
  static constexpr std::size_t kPage = 4096;
  void TakeSome() {
    char buf[4096];
    ASSERT_GT(read(reader_.Get(), buf, sizeof buf), 0);
  }
  platform::UniqueFd reader_;
};

// Bytes that wait without progress for the stall limit are a printer error;
// any progress starts the count again. No call ever waits for the printer.
TEST_F(SlowPrinterTest, AStallOfTheLimitIsAnError) {
  constexpr std::int64_t kLimit = platform::Printer::kStallMillis;
  platform::Printer printer;
  ASSERT_TRUE(printer.Open("prn"));
  FillUp(printer, 1000);
  EXPECT_TRUE(printer.Write("more", 1000 + kLimit - 1));
  EXPECT_TRUE(printer.Pump(1000 + kLimit - 1));
  TakeSome();
  std::size_t queued = printer.Queued();
  EXPECT_TRUE(printer.Pump(1000 + kLimit));
  ASSERT_LT(printer.Queued(), queued);
  ASSERT_GT(printer.Queued(), 0u);
  EXPECT_TRUE(printer.Pump(1000 + 2 * kLimit - 1)) << "the taken bytes were progress";
  EXPECT_FALSE(printer.Pump(1000 + 2 * kLimit));
  EXPECT_FALSE(printer.Write("x", 1000 + 2 * kLimit));
}

TEST_F(SlowPrinterTest, AFullQueueIsAnError) {
  platform::Printer printer;
  ASSERT_TRUE(printer.Open("prn"));
  FillUp(printer, 0);
  const std::string chunk(1000, 'y');
  int accepted = 0;
  while (printer.Write(chunk, 0) && accepted < 1000) ++accepted;
  EXPECT_LT(accepted, 1000);
  EXPECT_LE(printer.Queued(), platform::Printer::kQueueBytes);
}

// A command that stops reading: its queue waits, and Close ends it rather
// than waiting for it.
TEST_F(PrinterTest, ClosingAStalledCommandEndsIt) {
  platform::Printer printer;
  ASSERT_TRUE(printer.Open("|echo $$ > pid.txt; exec sleep 100000"));
  const std::string line(100, 'x');
  for (int i = 0; i < 10000 && printer.Queued() == 0; ++i) ASSERT_TRUE(printer.Write(line, 0));
  ASSERT_GT(printer.Queued(), 0u);
  // The command must have started before it is ended, for its number.
  for (int i = 0; i < 5000 && ReadText("pid.txt").empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_FALSE(ReadText("pid.txt").empty());
  EXPECT_FALSE(printer.Close());
  pid_t pid = std::stoi(ReadText("pid.txt"));
  EXPECT_EQ(kill(pid, 0), -1) << "the command still runs";
  EXPECT_EQ(errno, ESRCH);
}

}  // namespace
