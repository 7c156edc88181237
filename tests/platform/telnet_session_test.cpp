// The telnet client's side as tables of byte strings (written in hex): what
// it says first, how it answers the server, what it takes out of the
// server's bytes as data, how it stuffs what it sends, and the COM-port
// commands for a line's settings and a break.
#include "platform/telnet_session.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace platform {
namespace {

using Bytes = TelnetSession::Bytes;

// "FF FB 00" as its bytes.
Bytes X(const std::string& hex) {
  Bytes bytes;
  // Reading stops at the first cell that is not a hex number, or at the end, so an empty text
  // gives no bytes.
  std::istringstream in(hex);
  unsigned value = 0;
  while (in >> std::hex >> value) bytes.push_back(static_cast<std::uint8_t>(value));
  return bytes;
}

std::string Hex(const Bytes& bytes) {
  std::string text;
  // Room for the longest cell: a space, two digits and the closing NUL.
  char cell[4];
  for (std::uint8_t c : bytes) {
    // The space goes before every cell but the first, so the text has none at either end and can
    // be compared directly with the tables.
    std::snprintf(cell, sizeof cell, "%s%02X", text.empty() ? "" : " ", c);
    text += cell;
  }
  return text;
}

// A session that has said its first words, as the line's is once connected.
TelnetSession Started() {
  TelnetSession session;
  Bytes ignored;
  // The greeting is dropped, but the session must have sent it: the server's later DO and WILL are
  // then answers to these requests and get no reply.
  session.Start(ignored);
  return session;
}

// The server agrees to the COM-port option.
void AgreeComPort(TelnetSession& session) {
  Bytes data, replies;
  // IAC DO 2C answers the WILL 2C sent by Start. From here on SetLine and SetBreak write their
  // commands at once.
  session.Receive(X("FF FD 2C"), data, replies);
}

// GoogleTest builds the test's name from this, so the names in one table must differ and hold only
// letters, digits and underscores.
template <class Case>
std::string NameOf(const ::testing::TestParamInfo<Case>& testCase) {
  return testCase.param.Name;
}

TEST(TelnetSessionTest, StartAsksForBinarySuppressedGoAheadAndTheComPortOption) {
  TelnetSession session;
  Bytes out;
  session.Start(out);
  // FF is IAC, FB is WILL and FD is DO. Options 00 (binary) and 03 (suppress go-ahead) are
  // requested for both directions, 2C only as WILL. Asking does not turn the COM-port option on;
  // that waits for the server's DO.
  EXPECT_EQ(Hex(out), "FF FB 00 FF FD 00 FF FB 03 FF FD 03 FF FB 2C");
  EXPECT_FALSE(session.ComPortOn());
}

struct ReceiveCase {
  const char* Name;
  std::string From;  // what the server sends, after our Start
  std::string Data;
  std::string Replies;
};
// GoogleTest finds this by the argument's type and shows the case's name in its messages instead
// of the struct's raw bytes.
void PrintTo(const ReceiveCase& c, std::ostream* os) { *os << c.Name; }

class TelnetReceiveTest : public ::testing::TestWithParam<ReceiveCase> {};

TEST_P(TelnetReceiveTest, WholeAndByteByByte) {
  const ReceiveCase& c = GetParam();
  TelnetSession whole = Started();
  Bytes data, replies;
  whole.Receive(X(c.From), data, replies);
  EXPECT_EQ(Hex(data), c.Data);
  EXPECT_EQ(Hex(replies), c.Replies);

  // A read from the network may end in the middle of a command, so the session has to carry its
  // state from one Receive to the next. The two outputs are shared by all the calls, which
  // therefore must append to them and not replace them.
  TelnetSession split = Started();
  Bytes splitData, splitReplies;
  for (std::uint8_t b : X(c.From)) split.Receive(Bytes{b}, splitData, splitReplies);
  EXPECT_EQ(Hex(splitData), c.Data) << "with every command cut between reads";
  EXPECT_EQ(Hex(splitReplies), c.Replies);
}

// FC is WONT and FE is DONT. Only a change of state is answered, which keeps the two sides from
// confirming each other forever: a second WILL 01 gets nothing, while DO 18 is refused with WONT
// 18. FA to F0 encloses a subnegotiation, in which FF FF is one data byte; any other command there
// ends it and is still obeyed. CR NUL shrinks to CR until the server's WILL 00 turns binary on for
// its direction.
INSTANTIATE_TEST_SUITE_P(
    Cases, TelnetReceiveTest,
    ::testing::Values(
        ReceiveCase{"PlainDataPasses", "41 4C 0D 0A 03", "41 4C 0D 0A 03", ""},
        ReceiveCase{"DoubledIacIsOneFF", "41 FF FF 42", "41 FF 42", ""},
        ReceiveCase{"AnswersToOurRequestsAreNotAnswered", "FF FD 00 FF FB 00 FF FD 03 FF FB 03", "",
                    ""},
        ReceiveCase{"ServerEchoIsAccepted", "FF FB 01", "", "FF FD 01"},
        ReceiveCase{"ARepeatedOfferChangesNothing", "FF FB 01 FF FB 01", "", "FF FD 01"},
        ReceiveCase{"WeDoNotEcho", "FF FD 01", "", "FF FC 01"},
        ReceiveCase{"UnknownOptionsAreRefused", "FF FD 18 FF FB 1F", "", "FF FC 18 FF FE 1F"},
        ReceiveCase{"TurningOffWhatIsOffIsNotAnswered", "FF FE 18 FF FC 01", "", ""},
        ReceiveCase{"TurningOffWhatIsOnIsConfirmed", "FF FB 01 FF FC 01", "", "FF FD 01 FF FE 01"},
        ReceiveCase{"ARefusalOfOurRequestIsNotAnswered", "FF FE 00 FF FC 03", "", ""},
        ReceiveCase{"SubnegotiationsAreSkipped", "41 FF FA 2C 6B 00 FF F0 42", "41 42", ""},
        ReceiveCase{"AnIacInASubnegotiationIsDoubled", "FF FA 2C 65 00 00 FF FF FF F0 43", "43",
                    ""},
        ReceiveCase{"ABrokenSubnegotiationEndsAtTheNextCommand", "FF FA 2C 01 FF FB 01 44", "44",
                    "FF FD 01"},
        ReceiveCase{"OtherCommandsMeanNothing", "FF F1 45 FF F9 FF F3 46", "45 46", ""},
        ReceiveCase{"CrNulIsCrOutsideBinary", "47 0D 00 48", "47 0D 48", ""},
        ReceiveCase{"CrNulStaysInBinary", "FF FB 00 47 0D 00 48", "47 0D 00 48", ""},
        ReceiveCase{"ALoneNulStays", "00 49", "00 49", ""}),
    NameOf<ReceiveCase>);

TEST(TelnetSessionTest, SettingsFollowTheServersAgreementToTheOption) {
  TelnetSession session = Started();
  Bytes out;
  // Settings made before the agreement are kept, not lost: they come out of Receive, among the
  // replies, when DO 2C arrives.
  session.SetLine({1200, 7, SerialParity::Even, 2}, out);
  EXPECT_TRUE(out.empty()) << "not before the server agrees";
  Bytes data, replies;
  session.Receive(X("FF FD 2C"), data, replies);
  EXPECT_TRUE(session.ComPortOn());
  // Five commands in order: rate, data size, parity, stop bits, flow control. The rate is four
  // bytes, high byte first, so 1200, which is 0x04B0, goes as 00 00 04 B0. Even parity is 03, and
  // 05 01 asks for no flow control.
  EXPECT_EQ(Hex(replies),
            "FF FA 2C 01 00 00 04 B0 FF F0 FF FA 2C 02 07 FF F0 FF FA 2C 03 03 FF F0 "
            "FF FA 2C 04 02 FF F0 FF FA 2C 05 01 FF F0");
}

TEST(TelnetSessionTest, AServerThatRefusesTheOptionGetsNoSettingsAndNoBreak) {
  TelnetSession session = Started();
  Bytes out, data, replies;
  session.SetLine({9600, 7, SerialParity::Even, 1}, out);
  // DONT 2C declines the option, so the settings held since SetLine must not appear in the
  // replies.
  session.Receive(X("FF FE 2C"), data, replies);
  EXPECT_FALSE(session.ComPortOn());
  session.SetBreak(true, out);
  // Both SetLine and SetBreak were given this buffer, so the one check covers them both.
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(replies.empty());
}

struct SettingsCase {
  const char* Name;
  SerialLine Line;
  std::string Wire;  // before the SET-CONTROL of no flow control, which ends every setting
};
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.Name; }

class TelnetSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(TelnetSettingsTest, AreTheComPortCommands) {
  TelnetSession session = Started();
  AgreeComPort(session);
  Bytes out;
  // With the option already agreed, the commands go straight to the output and do not wait for a
  // Receive.
  session.SetLine(GetParam().Line, out);
  EXPECT_EQ(Hex(out), GetParam().Wire + " FF FA 2C 05 01 FF F0");
}

// The rates in hex are 9600 = 0x2580 and 115200 = 0x01C200. The rate 0xFFFF is there for its
// bytes: each FF is doubled, so 00 00 FF FF goes as 00 00 FF FF FF FF, and the FF F0 after it
// still reads as the end of the command. Between them the rows cover the parity codes 01 none, 02
// odd, 03 even, 04 mark and 05 space.
INSTANTIATE_TEST_SUITE_P(
    Cases, TelnetSettingsTest,
    ::testing::Values(
        SettingsCase{"Com9600_7E1",
                     {9600, 7, SerialParity::Even, 1},
                     "FF FA 2C 01 00 00 25 80 FF F0 FF FA 2C 02 07 FF F0 FF FA 2C 03 03 FF F0 "
                     "FF FA 2C 04 01 FF F0"},
        SettingsCase{"Com115200_8N1",
                     {115200, 8, SerialParity::None, 1},
                     "FF FA 2C 01 00 01 C2 00 FF F0 FF FA 2C 02 08 FF F0 FF FA 2C 03 01 FF F0 "
                     "FF FA 2C 04 01 FF F0"},
        SettingsCase{
            "AnFFInTheRateIsDoubled",
            {0xFFFF, 5, SerialParity::Space, 1},
            "FF FA 2C 01 00 00 FF FF FF FF FF F0 FF FA 2C 02 05 FF F0 FF FA 2C 03 05 FF F0 "
            "FF FA 2C 04 01 FF F0"},
        SettingsCase{"OddTwoStopBits",
                     {2400, 8, SerialParity::Odd, 2},
                     "FF FA 2C 01 00 00 09 60 FF F0 FF FA 2C 02 08 FF F0 FF FA 2C 03 02 FF F0 "
                     "FF FA 2C 04 02 FF F0"},
        SettingsCase{"Mark",
                     {1200, 7, SerialParity::Mark, 1},
                     "FF FA 2C 01 00 00 04 B0 FF F0 FF FA 2C 02 07 FF F0 FF FA 2C 03 04 FF F0 "
                     "FF FA 2C 04 01 FF F0"}),
    NameOf<SettingsCase>);

TEST(TelnetSessionTest, BreakOnAndOff) {
  TelnetSession session = Started();
  AgreeComPort(session);
  Bytes out;
  // Both calls append to the same buffer: 05 05 turns the break on and 05 06 turns it off.
  session.SetBreak(true, out);
  session.SetBreak(false, out);
  EXPECT_EQ(Hex(out), "FF FA 2C 05 05 FF F0 FF FA 2C 05 06 FF F0");
}

struct SendCase {
  const char* Name;
  std::string ServerSays;  // before the data is sent
  std::string Data;
  std::string Wire;
};
void PrintTo(const SendCase& c, std::ostream* os) { *os << c.Name; }

class TelnetSendTest : public ::testing::TestWithParam<SendCase> {};

TEST_P(TelnetSendTest, Stuffs) {
  TelnetSession session = Started();
  Bytes data, replies, out;
  // The server's words settle whether our own direction is binary: FF FD 00 agrees to it, FF FE 00
  // refuses, and an empty text leaves the request unanswered.
  session.Receive(X(GetParam().ServerSays), data, replies);
  session.Send(X(GetParam().Data), out);
  EXPECT_EQ(Hex(out), GetParam().Wire);
}

// FF is doubled even in binary, since it would otherwise begin a command. Outside binary a CR is
// followed by NUL, so 58 0D 59 becomes 58 0D 00 59. The NUL is added at once when the CR is the
// last byte, without waiting for more data, and also while the request for binary is still open.
INSTANTIATE_TEST_SUITE_P(
    Cases, TelnetSendTest,
    ::testing::Values(SendCase{"PlainBytes", "FF FD 00", "44 3B 0A", "44 3B 0A"},
                      SendCase{"FFIsDoubled", "FF FD 00", "41 FF 42 FF", "41 FF FF 42 FF FF"},
                      SendCase{"CrInBinary", "FF FD 00", "58 0D", "58 0D"},
                      SendCase{"CrGetsNulOutsideBinary", "FF FE 00", "58 0D 59", "58 0D 00 59"},
                      SendCase{"CrGetsNulBeforeTheServerAgrees", "", "0D", "0D 00"}),
    NameOf<SendCase>);

}  // namespace
}  // namespace platform
