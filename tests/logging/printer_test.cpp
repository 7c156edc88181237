#include "platform/printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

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
  EXPECT_TRUE(printer.Write("NEW"));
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
    EXPECT_FALSE(printer.Write("X")) << target;
  }
}

// Closing waits for the command, and its exit status is the result.
TEST_F(PrinterTest, CloseWaitsForTheCommandAndGivesItsStatus) {
  platform::Printer good;
  ASSERT_TRUE(good.Open("|cat > out.txt"));
  EXPECT_TRUE(good.Write("DONE"));
  EXPECT_TRUE(good.Close());
  EXPECT_EQ(ReadText("out.txt"), "DONE");

  platform::Printer failing;
  ASSERT_TRUE(failing.Open("|cat > /dev/null; exit 3"));
  EXPECT_FALSE(failing.Close());
}

TEST_F(PrinterTest, ReopeningClosesTheTargetBefore) {
  platform::Printer printer;
  ASSERT_TRUE(printer.Open("|cat > first.txt"));
  printer.Write("1");
  ASSERT_TRUE(printer.Open("second.txt"));
  printer.Write("2");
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
    printer.Write("PRINTED");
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

}  // namespace
