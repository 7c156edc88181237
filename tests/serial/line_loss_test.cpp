// A line that goes away and comes back: the device behind a symlink hangs
// up (its pseudo-terminal closes), the port gives it up at once, retries the
// same path once a second on the clock, and takes the new device behind the
// link without anyone opening it again.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/fake/fake_clock.h"
#include "platform/fake/pty.h"
#include "platform/fake/test_waiter.h"
#include "platform/uucp_lock.h"
#include "serial/com_port.h"
#include "tests/serial/tx_drain.h"
#include "tests/support/temp_files.h"

namespace serial {
namespace {

using platform::Pty;
using platform::TestWaiter;

namespace fs = std::filesystem;

constexpr std::uint8_t k9600 = 12;
constexpr std::uint8_t k8N1 = 0x03;

class LineLossTest : public ::testing::Test {
 protected:
  LineLossTest() : link((dir.Path() / "exchange").string()) {
    LinkTo(*first);
    setenv("KORVELT_COM1", link.c_str(), 1);
  }
  ~LineLossTest() override {
    port.Close();
    unsetenv("KORVELT_COM1");
  }

  void LinkTo(const Pty& pty) {
    fs::remove(link);
    fs::create_symlink(pty.Path, link);
  }
  // Takes received bytes as the terminal device does until count have
  // come, calling SuperviseLine on every pass as the idle cycle does.
  std::string Take(std::size_t count, LineEvent* seen = nullptr) {
    std::string got;
    waiter.WaitFor([&] {
      std::uint16_t start = 0, n = 0;
      do {
        port.TakeReceived(start, n);
        got.append(reinterpret_cast<const char*>(port.Ring().RxBuffer.data()) + start, n);
      } while (n > 0);
      LineEvent event = port.SuperviseLine();
      if (seen != nullptr && event != LineEvent::None) *seen = event;
      return got.size() >= count && (seen == nullptr || *seen != LineEvent::None);
    });
    return got;
  }
  // Waits until the driver has read every byte the system holds for it
  // (the system moves bytes on between its buffers in steps, and a hang-up
  // drops what it still holds): nothing waiting, ten times running.
  static bool ReadEverything(const Pty& pty) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (int quiet = 0; quiet < 10; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
      int waiting = 0;
      if (ioctl(pty.Slave.Get(), FIONREAD, &waiting) != 0) return false;
      quiet = waiting == 0 ? quiet + 1 : 0;
      if (std::chrono::steady_clock::now() > end) return false;
    }
    return true;
  }

  TTempDir dir;
  std::string link;
  std::unique_ptr<Pty> first = std::make_unique<Pty>();
  platform::FakeClock clock;
  TestWaiter waiter;
  TComPort port{clock, waiter};
};

TEST_F(LineLossTest, ALostLineIsGivenUpAtOnceAndRetriedOnceASecond) {
  ASSERT_TRUE(port.Open(k9600, k8N1, false, false)) << port.LastError();
  const std::string lockName = platform::UucpLockName(link);
  // More than the ring holds, untaken: the rest waits in the read-ahead
  // when the line goes, and is not lost with it.
  std::string before(3 * RxRing::kSize, 'b');
  before.back() = '\n';
  ASSERT_TRUE(first->Send(before));
  ASSERT_TRUE(ReadEverything(*first));
  first.reset();
  fs::remove(link);

  LineEvent seen = LineEvent::None;
  std::string got = Take(before.size(), &seen);
  EXPECT_EQ(got.size(), before.size());
  EXPECT_TRUE(got == before);
  EXPECT_EQ(seen, LineEvent::Lost);
  EXPECT_TRUE(port.LineDown());
  EXPECT_FALSE(port.IsOpen());
  port.QueueByte('x');
  EXPECT_FALSE(port.TxPending()) << "nothing is queued for a line that is down";
  const std::string lockDir = platform::UucpLockDirectory();
  EXPECT_FALSE(fs::exists(lockDir + "/" + lockName)) << "the lock went with the line";
  EXPECT_EQ(port.MillisToRetry(), TComPort::kRetryMs);

  clock.Advance(TComPort::kRetryMs);
  EXPECT_EQ(port.SuperviseLine(), LineEvent::None) << "no device behind the path yet";
  EXPECT_EQ(port.MillisToRetry(), TComPort::kRetryMs);

  Pty second;
  LinkTo(second);
  clock.Advance(TComPort::kRetryMs - 1);
  EXPECT_EQ(port.SuperviseLine(), LineEvent::None) << "not before the second is up";
  clock.Advance(1);
  EXPECT_EQ(port.SuperviseLine(), LineEvent::Back);
  EXPECT_FALSE(port.LineDown());
  EXPECT_EQ(port.MillisToRetry(), -1);
  EXPECT_EQ(port.Ring().RxHead.load(), 0) << "the ring starts empty";
  if (access(lockDir.c_str(), W_OK) == 0) {
    EXPECT_TRUE(fs::exists(lockDir + "/" + platform::UucpLockName(link))) << "locked again";
  }

  ASSERT_TRUE(second.Send("after\n"));
  EXPECT_EQ(Take(6), "after\n");
  EXPECT_TRUE(SendNow(port, clock, "y"));
  EXPECT_EQ(second.Receive(1), "y") << "and nothing kept from the gap";
}

TEST_F(LineLossTest, ADeliberateCloseIsNoLoss) {
  ASSERT_TRUE(port.Open(k9600, k8N1, false, false)) << port.LastError();
  port.Close();
  first.reset();
  clock.Advance(10 * TComPort::kRetryMs);
  EXPECT_EQ(port.SuperviseLine(), LineEvent::None);
  EXPECT_FALSE(port.LineDown());
  EXPECT_FALSE(port.IsOpen());
}

// Every way of having no line at the opening is retried as a lost line is:
// a device absent at start, and one that another program holds.
TEST_F(LineLossTest, ALineThatCannotOpenIsRetriedOnceASecond) {
  fs::remove(link);
  ASSERT_FALSE(port.Open(k9600, k8N1, false, false));
  EXPECT_TRUE(port.LineDown());
  EXPECT_EQ(port.MillisToRetry(), TComPort::kRetryMs);
  LinkTo(*first);
  {
    TComPort holder{clock, waiter};
    ASSERT_TRUE(holder.Open(k9600, k8N1, false, false)) << holder.LastError();
    clock.Advance(TComPort::kRetryMs);
    EXPECT_EQ(port.SuperviseLine(), LineEvent::None) << "held by another opening";
    EXPECT_TRUE(port.LineDown());
  }
  clock.Advance(TComPort::kRetryMs - 1);
  EXPECT_EQ(port.SuperviseLine(), LineEvent::None) << "not before the second is up";
  clock.Advance(1);
  EXPECT_EQ(port.SuperviseLine(), LineEvent::Back);
  EXPECT_TRUE(port.IsOpen());
  ASSERT_TRUE(first->Send("taken\n"));
  EXPECT_EQ(Take(6), "taken\n");
}

}  // namespace
}  // namespace serial
