// The port on network lines, against a listening socket of the test on the
// loopback address: a tcp: line is down until its connection is made in the
// background, then carries bytes both ways; a refused connection is retried
// once a second like a lost line, a closed one is lost. A telnet: line
// greets the server, sends the COM mode once the server agrees to the
// COM-port option, unstuffs and stuffs FFh and sends the option's break.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>

#include <algorithm>
#include <string>

#include "platform/fake/fake_clock.h"
#include "platform/fake/pty.h"
#include "platform/fake/test_waiter.h"
#include "serial/com_port.h"

namespace serial {
namespace {

using namespace std::string_literals;

constexpr std::uint8_t k9600 = 12;
constexpr std::uint8_t k8N1 = 0x03;
constexpr std::uint8_t k7E2 = 0x1E;

// A listening socket on 127.0.0.1 at a port the system picked, or at a
// given one.
struct Listener {
  explicit Listener(int port = 0) {
    Fd = platform::UniqueFd(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    int on = 1;
    setsockopt(Fd.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    socklen_t size = sizeof address;
    if (bind(Fd.Get(), reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(Fd.Get(), 1) != 0 ||
        getsockname(Fd.Get(), reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      Fd = platform::UniqueFd();
      return;
    }
    Port = ntohs(address.sin_port);
  }
  // The next connection (non-blocking), or an invalid one after timeoutMs.
  platform::UniqueFd Accept(int timeoutMs = 5000) const {
    if (!platform::WaitReady(
            Fd.Get(), POLLIN,
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs)))
      return platform::UniqueFd();
    return platform::UniqueFd(accept4(Fd.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
  }
  platform::UniqueFd Fd;
  int Port = 0;
};

class NetworkLineTest : public ::testing::Test {
 protected:
  ~NetworkLineTest() override {
    port.Close();
    unsetenv("KORVELT_COM1");
  }
  void Name(const std::string& form, int tcpPort) {
    setenv("KORVELT_COM1", (form + ":127.0.0.1:" + std::to_string(tcpPort)).c_str(), 1);
  }
  // Calls SuperviseLine as the idle cycle does until it reports want.
  bool WaitEvent(LineEvent want) {
    return waiter.WaitFor([&] { return port.SuperviseLine() == want; });
  }
  // Queues bytes and writes them as the idle cycle does, the clock moved on
  // to each one's time.
  void Send(const std::string& bytes) {
    for (char c : bytes) port.QueueByte(static_cast<std::uint8_t>(c));
    Pump();
  }
  void Pump() {
    for (int pass = 0; port.TxPending() && pass < 1000; ++pass) {
      clock.Advance(std::max(port.MillisToTx(), 1));
      port.PumpTx();
    }
  }
  // Takes received bytes as the terminal device does until count have come.
  std::string Take(std::size_t count) {
    std::string got;
    waiter.WaitFor([&] {
      std::uint16_t start = 0, n = 0;
      do {
        port.TakeReceived(start, n);
        got.append(reinterpret_cast<const char*>(port.Ring().RxBuffer.data()) + start, n);
      } while (n > 0);
      return got.size() >= count;
    });
    return got;
  }

  platform::FakeClock clock;
  platform::TestWaiter waiter;
  TComPort port{clock, waiter};
};

TEST_F(NetworkLineTest, ATcpLineIsDownUntilConnectedThenCarriesBytesBothWays) {
  Listener server;
  ASSERT_GT(server.Port, 0);
  Name("tcp", server.Port);
  ASSERT_TRUE(port.Open(k9600, k8N1, false, false)) << port.LastError();
  EXPECT_TRUE(port.LineDown()) << "connecting";
  EXPECT_TRUE(port.FirstConnecting());
  EXPECT_EQ(port.MillisToRetry(), -1) << "no timed retry while the connection is being made";
  platform::UniqueFd peer = server.Accept();
  ASSERT_GE(peer.Get(), 0);
  ASSERT_TRUE(WaitEvent(LineEvent::Back));
  EXPECT_FALSE(port.LineDown());
  EXPECT_FALSE(port.FirstConnecting());
  EXPECT_TRUE(port.IsOpen());

  ASSERT_TRUE(platform::SendAll(peer.Get(), "ALARM\r\n\xFF"s));
  EXPECT_EQ(Take(8), "ALARM\r\n\xFF"s) << "raw: an FFh is one byte";
  Send("D\xFF");
  EXPECT_FALSE(port.TxPending());
  EXPECT_EQ(platform::ReceiveSome(peer.Get(), 2), "D\xFF");

  peer = platform::UniqueFd();
  ASSERT_TRUE(WaitEvent(LineEvent::Lost));
  EXPECT_TRUE(port.LineDown());
  port.QueueByte('x');
  EXPECT_FALSE(port.TxPending()) << "nothing goes to a line that is down";
}

TEST_F(NetworkLineTest, ARefusedConnectionIsTriedAgainOnceASecond) {
  int freePort = 0;
  {
    Listener probe;  // a port nothing listens on once it closes
    freePort = probe.Port;
  }
  ASSERT_GT(freePort, 0);
  Name("tcp", freePort);
  ASSERT_TRUE(port.Open(k9600, k8N1, false, false));
  ASSERT_TRUE(waiter.WaitFor([&] {
    port.SuperviseLine();
    return port.MillisToRetry() == TComPort::kRetryMs;
  })) << "refused: given up until the next try";
  EXPECT_TRUE(port.LineDown());
  EXPECT_FALSE(port.FirstConnecting()) << "a refusal is a gap";

  Listener server(freePort);
  ASSERT_EQ(server.Port, freePort);
  clock.Advance(TComPort::kRetryMs - 1);
  EXPECT_EQ(port.SuperviseLine(), LineEvent::None);
  EXPECT_LT(server.Accept(0).Get(), 0) << "not tried before the second is up";
  clock.Advance(1);
  EXPECT_EQ(port.SuperviseLine(), LineEvent::None) << "connecting";
  platform::UniqueFd peer = server.Accept();
  ASSERT_GE(peer.Get(), 0);
  ASSERT_TRUE(WaitEvent(LineEvent::Back));
  EXPECT_FALSE(port.LineDown());
}

TEST_F(NetworkLineTest, ATelnetLineSetsTheComModeAndStuffsFFhBothWays) {
  Listener server;
  ASSERT_GT(server.Port, 0);
  Name("telnet", server.Port);
  ASSERT_TRUE(port.Open(k9600, k7E2, false, false)) << port.LastError();
  platform::UniqueFd peer = server.Accept();
  ASSERT_GE(peer.Get(), 0);
  const std::string greeting = "\xFF\xFB\x00\xFF\xFD\x00\xFF\xFB\x03\xFF\xFD\x03\xFF\xFB\x2C"s;
  EXPECT_EQ(platform::ReceiveSome(peer.Get(), greeting.size()), greeting);
  ASSERT_TRUE(WaitEvent(LineEvent::Back));

  // The server agrees to everything asked, as ser2net does.
  ASSERT_TRUE(platform::SendAll(peer.Get(),
                                "\xFF\xFD\x00\xFF\xFB\x00\xFF\xFD\x03\xFF\xFB\x03\xFF\xFD\x2C"s));
  const std::string settings =
      "\xFF\xFA\x2C\x01\x00\x00\x25\x80\xFF\xF0\xFF\xFA\x2C\x02\x07\xFF\xF0\xFF\xFA\x2C\x03\x03\xFF"
      "\xF0"
      "\xFF\xFA\x2C\x04\x02\xFF\xF0\xFF\xFA\x2C\x05\x01\xFF\xF0"s;
  EXPECT_EQ(platform::ReceiveSome(peer.Get(), settings.size()), settings)
      << "9600 7E2, no flow control";

  ASSERT_TRUE(platform::SendAll(peer.Get(),
                                "A\xFF\xFF"
                                "B\xFF\xFA\x2C\x6B\x00\xFF\xF0"
                                "C"s));
  EXPECT_EQ(Take(4),
            "A\xFF"
            "BC");
  Send("\xFF");
  EXPECT_EQ(platform::ReceiveSome(peer.Get(), 2), "\xFF\xFF");
  port.QueueBreak();
  Pump();
  EXPECT_EQ(platform::ReceiveSome(peer.Get(), 14),
            "\xFF\xFA\x2C\x05\x05\xFF\xF0\xFF\xFA\x2C\x05\x06\xFF\xF0");
}

}  // namespace
}  // namespace serial
