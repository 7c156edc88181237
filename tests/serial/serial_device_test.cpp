/*
 * Opens a SerialDevice on the slave end of a pseudo-terminal and judges it from outside. The
 * terminal settings are read back through a descriptor of the test's own, so they can be compared
 * before, during and after the device is open. Bytes are checked at the master end. The framing
 * flags are tested without any device, as a plain mapping from a line description to termios bits.
 */
#include "platform/serial_device.h"

// The kernel's termios2, as the device uses it, to read any speed back.
#include <asm/termbits.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>

#include <cstring>

#include "platform/fake/pty.h"

namespace platform {
namespace {

// The speeds come back as plain numbers in c_ispeed and c_ospeed, so rates without a B constant,
// such as 7200, can be compared too. When the ioctl fails the test is marked failed but goes on.
termios2 SettingsOf(int fd) {
  termios2 t{};
  EXPECT_EQ(ioctl(fd, TCGETS2, &t), 0);
  return t;
}

// Compares field by field and leaves c_line out.
bool Same(const termios2& a, const termios2& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 &&
         a.c_ispeed == b.c_ispeed && a.c_ospeed == b.c_ospeed;
}

TEST(SerialFramingFlags, SetSizeParityAndStopBits) {
  struct Case {
    SerialLine Line;
    std::uint32_t Flags;
  };
  // With CMSPAR the parity bit is constant and PARODD picks its value: set for mark, clear for
  // space. A size outside 5 to 8, here 12, falls back to CS8.
  const Case cases[] = {
      {{9600, 7, SerialParity::Even, 1}, CS7 | PARENB},
      {{9600, 7, SerialParity::Even, 2}, CS7 | PARENB | CSTOPB},
      {{9600, 8, SerialParity::None, 1}, CS8},
      {{9600, 5, SerialParity::None, 1}, CS5},
      {{9600, 8, SerialParity::Odd, 1}, CS8 | PARENB | PARODD},
      {{9600, 8, SerialParity::Mark, 1}, CS8 | PARENB | PARODD | CMSPAR},
      {{9600, 6, SerialParity::Space, 2}, CS6 | PARENB | CMSPAR | CSTOPB},
      {{9600, 12, SerialParity::None, 1}, CS8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SerialFramingFlags(c.Line), c.Flags) << c.Line.DataBits << " " << c.Line.StopBits;
  }
}

class SerialDeviceTest : public ::testing::Test {
 protected:
  bool Open(SerialDevice& target, const SerialLine& line) {
    return target.Open(pty.Path, line, error);
  }

  // Declared before device, so it is destroyed after it.
  Pty pty;
  SerialDevice device;
  std::string error;
};

TEST_F(SerialDeviceTest, OpenSetsRawModeAndAnySpeed) {
  // From the second speed on, Open meets a device that is still open and must succeed without a
  // Close in between.
  for (int baud : {1200, 7200, 9600, 14400, 28800, 115200}) {
    ASSERT_TRUE(Open(device, {baud, 8, SerialParity::None, 2})) << error;
    termios2 t = SettingsOf(pty.Slave.Get());
    EXPECT_EQ(t.c_ospeed, static_cast<speed_t>(baud));
    EXPECT_EQ(t.c_ispeed, static_cast<speed_t>(baud));
    EXPECT_NE(t.c_cflag & CSTOPB, 0u);
    EXPECT_EQ(t.c_cflag & (CLOCAL | CREAD), static_cast<tcflag_t>(CLOCAL | CREAD));
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF | ICRNL | ISTRIP | INPCK), 0u);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);
    EXPECT_EQ(t.c_cc[VMIN], 1);
  }
}

TEST_F(SerialDeviceTest, CloseRestoresTheSettingsFoundAtOpen) {
  termios2 found = SettingsOf(pty.Slave.Get());
  ASSERT_TRUE(Open(device, {7200, 7, SerialParity::Even, 2})) << error;
  // Shows that opening did change the settings; otherwise the comparison after Close would prove
  // nothing.
  EXPECT_FALSE(Same(SettingsOf(pty.Slave.Get()), found));
  device.Close();
  EXPECT_FALSE(device.IsOpen());
  EXPECT_TRUE(Same(SettingsOf(pty.Slave.Get()), found));
}

TEST_F(SerialDeviceTest, AnImpossibleLineIsRefusedBeforeTheDeviceIsTouched) {
  // Each line has one bad value: speed 0, 9 data bits, 3 stop bits.
  const SerialLine lines[] = {{0, 8, SerialParity::None, 1},
                              {9600, 9, SerialParity::None, 1},
                              {9600, 8, SerialParity::None, 3}};
  termios2 found = SettingsOf(pty.Slave.Get());
  for (const SerialLine& line : lines) {
    EXPECT_FALSE(Open(device, line));
    EXPECT_EQ(error, "Invalid argument");
    EXPECT_FALSE(device.IsOpen());
  }
  EXPECT_TRUE(Same(SettingsOf(pty.Slave.Get()), found));
}

// A second opener is refused and leaves the first one's line as it is; once
// the first has closed, the device can be had again (also without root, as
// the exclusive mode is given up at close).
TEST_F(SerialDeviceTest, TheDeviceIsHeldExclusively) {
  ASSERT_TRUE(Open(device, {9600, 8, SerialParity::None, 1})) << error;
  termios2 held = SettingsOf(pty.Slave.Get());
  SerialDevice second;
  // Asks for other settings than the holder's 9600 8N1, so a refused open that still applied them
  // would show in the comparison with held.
  EXPECT_FALSE(Open(second, {1200, 7, SerialParity::Even, 1}));
  EXPECT_EQ(error, "Device or resource busy");
  EXPECT_TRUE(Same(SettingsOf(pty.Slave.Get()), held));
  device.Close();
  EXPECT_TRUE(Open(second, {1200, 7, SerialParity::Even, 1})) << error;
}

TEST_F(SerialDeviceTest, AClosedDeviceNeverBlocks) {
  std::uint8_t byte = 'x';
  EXPECT_EQ(device.Write(&byte, 1, 10000), -1);
  EXPECT_TRUE(device.Drain(10000));
  EXPECT_LT(device.Read(&byte, 1), 0);
  device.SetBreak(true);
  device.Close();
}

TEST_F(SerialDeviceTest, BytesPassUnchangedBothWays) {
  ASSERT_TRUE(Open(device, {9600, 8, SerialParity::None, 1})) << error;
  // Bytes a terminal in cooked mode would translate or act on: line ends, NUL, Ctrl-C, XON, XOFF,
  // DEL and FFh.
  const std::uint8_t out[] = {'\r', '\n', 0x00, 0x03, 0x11, 0x13, 0x7F, 0xFF};
  EXPECT_EQ(device.Write(out, sizeof out, 1000), static_cast<ssize_t>(sizeof out));
  EXPECT_TRUE(device.Drain(1000));
  EXPECT_EQ(pty.Receive(sizeof out), std::string(reinterpret_cast<const char*>(out), sizeof out));

  ASSERT_TRUE(pty.Send(std::string(reinterpret_cast<const char*>(out), sizeof out)));
  std::string in;
  pollfd readable = {device.Fd(), POLLIN, 0};
  std::uint8_t buffer[64];
  // One read may bring only part of the bytes. After 5 s of silence the loop ends and the
  // comparison fails on the short string.
  while (in.size() < sizeof out && poll(&readable, 1, 5000) > 0) {
    ssize_t n = device.Read(buffer, sizeof buffer);
    if (n > 0) in.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
  }
  EXPECT_EQ(in, std::string(reinterpret_cast<const char*>(out), sizeof out));
}

}  // namespace
}  // namespace platform
