#include "serial/com_port.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/fake/fake_clock.h"
#include "platform/fake/pty.h"
#include "platform/fake/test_waiter.h"
#include "platform/system_clock.h"
#include "platform/uucp_lock.h"
#include "tests/serial/tx_drain.h"

namespace serial {
namespace {

using platform::Pty;
using platform::TestWaiter;

constexpr std::uint8_t k9600 = 12;
constexpr std::uint8_t k8N1 = 0x03;
constexpr int kShortLimitMs = 40;  // for the tests of a wait that expires

std::string Pattern(std::size_t count) {
  std::string bytes(count, '\0');
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>(i * 7 % 251);
  return bytes;
}

class ComPortTest : public ::testing::Test {
 protected:
  ComPortTest() {
    setenv("KORVELT_COM1", pty.Path.c_str(), 1);
    setenv("KORVELT_COM2", pty.Path.c_str(), 1);
  }
  ~ComPortTest() override {
    port.Close();
    unsetenv("KORVELT_COM1");
    unsetenv("KORVELT_COM2");
  }

  bool Open(bool xonXoff = false) { return port.Open(k9600, k8N1, false, xonXoff); }

  // Takes received bytes as the terminal device does until count have come.
  std::string Take(std::size_t count) { return Take(port, count); }
  std::string Take(TComPort& from, std::size_t count) {
    std::string got;
    waiter.WaitFor([&] {
      std::uint16_t start = 0, n = 0;
      do {
        from.TakeReceived(start, n);
        got.append(reinterpret_cast<const char*>(from.Ring().RxBuffer.data()) + start, n);
      } while (n > 0);
      return got.size() >= count;
    });
    return got;
  }

  std::uint16_t Head() const { return port.Ring().RxHead.load(); }

  Pty pty;
  platform::FakeClock clock;
  TestWaiter waiter;
  TComPort port{clock, waiter, {kShortLimitMs}};
};

TEST_F(ComPortTest, OpenPortSetsTheTextsAndTheLine) {
  struct Case {
    std::uint16_t Mode;
    const char *Port, *Speed, *Framing;
    speed_t Baud;
    tcflag_t Stop;  // a pseudo-terminal keeps no character size or parity
  };
  const Case cases[] = {
      {0xFF00, "COM1", "1200", "7E1", B1200, 0},
      {0xFF11, "COM1", "9600", "7E2", B9600, CSTOPB},
      {0xFF92, "COM2", "9600", "8N1", B9600, 0},
  };
  for (const Case& c : cases) {
    TComOpenResult result = port.OpenPort(c.Mode, 0, false);
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_EQ(result.Mode, c.Mode);
    EXPECT_EQ(result.Settings.Port, c.Port);
    EXPECT_EQ(result.Settings.Speed, c.Speed);
    EXPECT_EQ(result.Settings.Framing, c.Framing);
    EXPECT_EQ(port.GetSettings().Framing, c.Framing);

    termios t{};
    ASSERT_EQ(tcgetattr(pty.Slave.Get(), &t), 0);
    EXPECT_EQ(cfgetospeed(&t), c.Baud) << std::hex << c.Mode;
    EXPECT_EQ(t.c_cflag & CSTOPB, c.Stop) << std::hex << c.Mode;
    EXPECT_EQ(t.c_cflag & (CLOCAL | CREAD), tcflag_t{CLOCAL | CREAD});
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF | ICRNL | INPCK), 0u);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);
  }
}

TEST_F(ComPortTest, TextsOutsideTheTablesKeepTheirLastValues) {
  ASSERT_TRUE(port.Open(96, 0x1E, true, false));
  ASSERT_TRUE(port.Open(5, 0x00, false, false));
  TComSettings s = port.GetSettings();
  EXPECT_EQ(s.Port, "COM1");
  EXPECT_EQ(s.Speed, "1200");
  EXPECT_EQ(s.Framing, "7E2");
}

TEST_F(ComPortTest, AFailedOpeningNamesPortDeviceAndReasonAndLeavesNoLine) {
  TComPort holder(clock, waiter);
  ASSERT_TRUE(holder.Open(k9600, k8N1, false, false)) << holder.LastError();
  struct Case {
    const char* Device;
    std::string Error;
  };
  const Case cases[] = {
      {"/nonexistent/ttyS9", "Cannot open COM1 (/nonexistent/ttyS9): No such file or directory"},
      {"/dev/null", "Cannot open COM1 (/dev/null): Inappropriate ioctl for device"},
      {pty.Path.c_str(), "Cannot open COM1 (" + pty.Path + "): Device or resource busy"},
  };
  for (const Case& c : cases) {
    setenv("KORVELT_COM1", c.Device, 1);
    TComOpenResult result = port.OpenPort(0xFF12, 0, false);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Error, c.Error);
    EXPECT_EQ(port.LastError(), c.Error);
    EXPECT_EQ(result.Settings.Speed, "9600") << "the texts show the setting chosen";
    EXPECT_FALSE(port.IsOpen());
  }

  // The console runs on without a line: nothing is sent, waited for or received.
  port.QueueByte('A');
  port.QueueBreak();
  EXPECT_FALSE(port.TxPending());
  EXPECT_EQ(clock.Millis(), 0);
  EXPECT_EQ(port.DroppedBytes(), 0u);
  std::uint16_t start = 0, count = 0;
  port.TakeReceived(start, count);
  EXPECT_EQ(count, 0);

  // The holder's line was not disturbed, and once given up it can be had.
  EXPECT_TRUE(SendNow(holder, clock, "h"));
  EXPECT_EQ(pty.Receive(1), "h");
  holder.Close();
  setenv("KORVELT_COM1", pty.Path.c_str(), 1);
  EXPECT_TRUE(Open()) << port.LastError();
}

TEST_F(ComPortTest, EachQueuedByteWaitsForItsPauseUnlessFlowControlIsOn) {
  struct Case {
    bool XonXoff;
    int CharDelay;
    std::int64_t Paused;
  };
  const Case cases[] = {{false, 8, 3 * 8}, {false, 0, 0}, {true, 8, 0}};
  for (const Case& c : cases) {
    ASSERT_TRUE(Open(c.XonXoff));
    port.SetCharDelay(c.CharDelay);
    std::int64_t before = clock.Millis();
    for (char ch : std::string("AT\r")) port.QueueByte(static_cast<std::uint8_t>(ch));
    EXPECT_EQ(clock.Millis(), before) << "queueing never waits";
    EXPECT_EQ(port.MillisToTx(), c.XonXoff ? 0 : c.CharDelay);
    EXPECT_TRUE(DrainTx(port, clock));
    EXPECT_EQ(clock.Millis() - before, c.Paused) << c.XonXoff << " " << c.CharDelay;
    EXPECT_EQ(pty.Receive(3), "AT\r");
    EXPECT_EQ(port.MillisToTx(), -1);
  }
}

// Times are read from the port's own clock: it counts whole milliseconds,
// so a finer clock would see a byte due "at 15 ms" leave up to a
// millisecond early and the bound would fail by chance.
TEST_F(ComPortTest, ThePauseHoldsBackEachByteOnTheWire) {
  platform::SystemClock realClock;
  TComPort paced(realClock, waiter);
  ASSERT_TRUE(paced.Open(k9600, k8N1, false, false)) << paced.LastError();
  constexpr int kDelayMs = 15;
  paced.SetCharDelay(kDelayMs);
  std::vector<std::int64_t> arrivals;
  std::thread far([&] {
    for (int i = 0; i < 4 && pty.Receive(1).size() == 1; ++i)
      arrivals.push_back(realClock.Millis());
  });
  std::int64_t start = realClock.Millis();
  EXPECT_TRUE(SendNow(paced, realClock, "1234"));
  far.join();
  ASSERT_EQ(arrivals.size(), 4u);
  for (std::size_t k = 0; k < arrivals.size(); ++k)
    EXPECT_GE(arrivals[k] - start, kDelayMs * static_cast<std::int64_t>(k + 1)) << k;
}

TEST_F(ComPortTest, AnXoffHoldsTheQueueUntilTheXon) {
  ASSERT_TRUE(Open(true));
  ASSERT_TRUE(pty.Send("\x13"));
  ASSERT_TRUE(waiter.WaitFor([&] { return !port.TxEnabled(); }));

  port.QueueByte('A');
  EXPECT_EQ(port.PumpTx(), TxEvent::None);
  EXPECT_TRUE(port.TxBlocked());
  EXPECT_EQ(port.MillisToTx(), TComPort::kTxPollMs) << "the loop looks again soon";
  EXPECT_EQ(pty.Receive(1, 50), "") << "held while the XOFF is in force";
  ASSERT_TRUE(pty.Send("\x11"));
  ASSERT_TRUE(waiter.WaitFor([&] { return port.TxEnabled(); }));
  EXPECT_EQ(port.PumpTx(), TxEvent::None);
  EXPECT_FALSE(port.TxPending());
  EXPECT_EQ(pty.Receive(1), "A");
  EXPECT_EQ(Take(2), "\x13\x11") << "flow control bytes are received like any other";
}

TEST_F(ComPortTest, WithoutFlowControlAnXoffChangesNothing) {
  ASSERT_TRUE(Open(false));
  ASSERT_TRUE(pty.Send("\x13"));
  EXPECT_EQ(Take(1), "\x13");
  EXPECT_TRUE(port.TxEnabled());
  EXPECT_TRUE(SendNow(port, clock, "B"));
  EXPECT_EQ(pty.Receive(1), "B");
}

// A line that takes nothing for the stall limit, held by an XOFF without
// XON or with its output suspended (a transmitter that takes nothing), has its whole queue dropped
// at once, reported once with the line the front item belonged to; what
// is queued afterwards goes out, and nothing of the dropped queue with it.
TEST_F(ComPortTest, ALineThatTakesNothingForTheLimitDropsTheQueue) {
  for (bool xoff : {true, false}) {
    SCOPED_TRACE(xoff ? "XOFF" : "output suspended");
    ASSERT_TRUE(Open(xoff));
    port.SetCharDelay(0);  // due at once, so the wait for the line starts now
    if (xoff) {
      ASSERT_TRUE(pty.Send("\x13"));
      ASSERT_TRUE(waiter.WaitFor([&] { return !port.TxEnabled(); }));
    } else {
      ASSERT_EQ(tcflow(pty.Slave.Get(), TCOOFF), 0);
    }
    std::uint64_t droppedBefore = port.DroppedBytes();
    port.SetTxLine(7);
    for (int i = 0; i < 20; ++i) port.QueueByte('C');
    port.SetTxLine(0);
    EXPECT_EQ(port.PumpTx(), TxEvent::None);
    clock.Advance(kShortLimitMs - 1);
    EXPECT_EQ(port.PumpTx(), TxEvent::None) << "not before the limit";
    clock.Advance(1);
    EXPECT_EQ(port.PumpTx(), TxEvent::Stalled);
    EXPECT_EQ(port.StalledLine(), 7u);
    EXPECT_FALSE(port.TxPending());
    EXPECT_EQ(port.DroppedBytes() - droppedBefore, 20u);
    EXPECT_EQ(port.PumpTx(), TxEvent::None) << "reported once";

    if (xoff) {
      ASSERT_TRUE(pty.Send("\x11"));
      ASSERT_TRUE(waiter.WaitFor([&] { return port.TxEnabled(); }));
    } else {
      ASSERT_EQ(tcflow(pty.Slave.Get(), TCOON), 0);
    }
    EXPECT_TRUE(SendNow(port, clock, "E"));
    EXPECT_EQ(pty.Receive(1), "E") << "and not a dropped byte first";
    port.Close();
  }
}

// The lock file other serial programs honour: held while open, gone after
// the close; one a live process holds refuses the opening, naming both.
TEST_F(ComPortTest, TheLockFileGuardsTheLineAgainstOtherSerialPrograms) {
  const std::string lockFile =
      platform::UucpLockDirectory() + "/" + platform::UucpLockName(pty.Path);
  if (access(platform::UucpLockDirectory().c_str(), W_OK) != 0)
    GTEST_SKIP() << "the lock directory is not writable here";
  ASSERT_TRUE(Open()) << port.LastError();
  EXPECT_TRUE(std::filesystem::exists(lockFile));
  port.Close();
  EXPECT_FALSE(std::filesystem::exists(lockFile));

  pid_t other = fork();
  if (other == 0) {
    pause();
    _exit(0);
  }
  char text[16];
  std::snprintf(text, sizeof text, "%10d\n", static_cast<int>(other));
  std::ofstream(lockFile) << text;
  EXPECT_FALSE(Open());
  EXPECT_EQ(port.LastError(),
            "Cannot open COM1 (" + pty.Path + "): locked by process " + std::to_string(other));
  EXPECT_FALSE(port.IsOpen());
  kill(other, SIGKILL);
  waitpid(other, nullptr, 0);
  EXPECT_TRUE(Open()) << "the holder is gone: " << port.LastError();
  port.Close();
  EXPECT_FALSE(std::filesystem::exists(lockFile));
}

TEST_F(ComPortTest, AQueuedBreakHoldsTheLineFor300ms) {
  ASSERT_TRUE(Open());
  port.SetCharDelay(0);
  port.QueueBreak();
  EXPECT_TRUE(SendNow(port, clock, "G"));
  EXPECT_EQ(clock.Millis(), 300);
  EXPECT_EQ(pty.Receive(1), "G") << "the break sends no data bytes";
}

// The receiver must not overwrite what the terminal device has not taken:
// with the ring full it keeps the rest behind it. The screen's
// direct reader does not hold it back; it loses bytes instead.
TEST_F(ComPortTest, TheReceiverWaitsForTheTakingReaderButNotForADirectReader) {
  ASSERT_TRUE(Open());
  const std::string sent = Pattern(20000);
  ASSERT_TRUE(pty.Send(sent));

  ASSERT_TRUE(waiter.WaitFor([&] { return Head() == RxRing::kSize - 1; }));
  EXPECT_FALSE(waiter.WaitFor([&] { return Head() != RxRing::kSize - 1; }, 100)) << "stalled";

  EXPECT_EQ(Take(sent.size()), sent);
  std::string seen;
  const std::uint16_t head = port.Ring().RxHead.load();
  for (std::uint16_t i = 0; i != head; ++i) seen.push_back(static_cast<char>(port.Ring().At(i)));
  EXPECT_EQ(seen, sent.substr(2 * RxRing::kSize)) << "the latest bytes, from index 0 to the head";
}

// With the ring full and nobody taking, the line is read on: the far end
// can write far more than the ring and the system's buffers hold, an XON
// behind it all is seen at once, and every byte comes in order afterwards.
TEST_F(ComPortTest, AnXonBehindAFullRingIsSeenAndNothingIsLost) {
  ASSERT_TRUE(Open(true));
  std::string data = Pattern(1024 * 1024);
  std::replace(data.begin(), data.end(), '\x11', 'x');
  std::replace(data.begin(), data.end(), '\x13', 'y');
  const std::string sent = "\x13" + data + "\x11";
  ASSERT_TRUE(pty.Send(sent)) << "the line stopped while the ring was full";
  ASSERT_TRUE(waiter.WaitFor([&] { return port.TxEnabled(); }));
  EXPECT_EQ(Head(), RxRing::kSize - 1) << "nothing was taken meanwhile";
  EXPECT_TRUE(SendNow(port, clock, "A"));
  EXPECT_EQ(pty.Receive(1), "A");
  EXPECT_EQ(Take(sent.size()), sent);
}

// The main loop takes one run per pass and sleeps between passes until the
// receiver wakes it. Neither a run that fills the ring (the receiver waits
// for the next pass to get room) nor a run that ends at the end of the
// buffer (the rest comes with the next pass) may leave both asleep.
TEST_F(ComPortTest, AMainLoopTakingOneRunPerPassIsNeverLeftAsleep) {
  ASSERT_TRUE(Open());
  const std::string sent = Pattern(50000);
  std::thread far([&] { pty.Send(sent); });
  EXPECT_TRUE(waiter.WaitFor([&] { return Head() == RxRing::kSize - 1; }))
      << "busy at first: the ring fills";
  std::string got;
  auto start = std::chrono::steady_clock::now();
  while (got.size() < sent.size() &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
    waiter.Wait(10000);
    std::uint16_t first = 0, count = 0;
    port.TakeReceived(first, count);
    got.append(reinterpret_cast<const char*>(port.Ring().RxBuffer.data()) + first, count);
  }
  far.join();
  EXPECT_EQ(got, sent);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5))
      << "a pass waited for its timeout";
}

TEST_F(ComPortTest, ReopeningEmptiesTheRing) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(pty.Send("abc"));
  ASSERT_TRUE(waiter.WaitFor([&] { return Head() == 3; }));
  ASSERT_TRUE(Open());
  EXPECT_EQ(Head(), 0);
  EXPECT_EQ(port.Ring().TakePos(), 0);
  ASSERT_TRUE(pty.Send("de"));
  EXPECT_EQ(Take(2), "de");
}

TEST_F(ComPortTest, AHungUpLineIsReportedAndItsQueueDropped) {
  ASSERT_TRUE(Open());
  pty.Master = platform::UniqueFd();
  ASSERT_TRUE(waiter.WaitFor([&] { return port.LineLost(); }));
  port.SetCharDelay(0);
  port.QueueByte('H');
  port.QueueByte('I');
  EXPECT_EQ(port.PumpTx(), TxEvent::None) << "no stall: the line is gone";
  EXPECT_FALSE(port.TxPending()) << "the queue went with the line";
  EXPECT_EQ(port.DroppedBytes(), 2u);
}

}  // namespace
}  // namespace serial
