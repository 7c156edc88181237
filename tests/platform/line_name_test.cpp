// The names of lines: each form's parts, and the names of no known form or
// with a part missing, with their reasons.
#include "platform/line_name.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Each row pairs a text for ParseLineName with the parts it must yield, and one test body checks
// them all. A part the form does not have is expected as an empty string: Device and Exec put
// their text in Path, while Tcp and Telnet fill Host and Service.
struct NameCase {
  const char* Name;
  std::string Text;
  LineKind Kind;
  std::string Path, Host, Service;
};

class LineNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(LineNameTest, Parts) {
  const NameCase& c = GetParam();
  std::string error;
  std::optional<LineName> name = ParseLineName(c.Text, error);
  // The assertion ends the test before an empty optional could be dereferenced below, and shows
  // the parser's reason.
  ASSERT_TRUE(name) << error;
  EXPECT_EQ(name->Kind, c.Kind);
  EXPECT_EQ(name->Path, c.Path);
  EXPECT_EQ(name->Host, c.Host);
  EXPECT_EQ(name->Service, c.Service);
}

// A colon alone does not make a network name: "./port:5" stays a device. The brackets of "[::1]"
// are taken off the host, and 65535 is the highest port accepted.
INSTANTIATE_TEST_SUITE_P(
    Forms, LineNameTest,
    ::testing::Values(
        NameCase{"Device", "/dev/ttyUSB0", LineKind::Device, "/dev/ttyUSB0", "", ""},
        NameCase{"RelativePathWithColon", "./port:5", LineKind::Device, "./port:5", "", ""},
        NameCase{"Tcp", "tcp:ts1.example.net:7001", LineKind::Tcp, "", "ts1.example.net", "7001"},
        NameCase{"TelnetV4", "telnet:10.0.0.5:2001", LineKind::Telnet, "", "10.0.0.5", "2001"},
        NameCase{"TcpV6", "tcp:[::1]:65535", LineKind::Tcp, "", "::1", "65535"},
        NameCase{"Exec", "exec:ssh -t cs1 port5", LineKind::Exec, "ssh -t cs1 port5", "", ""}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

struct BadCase {
  const char* Name;
  std::string Text;
  // Compared as a whole, so a change to the parser's wording must be made here too.
  std::string Reason;
};

class BadLineNameTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadLineNameTest, IsRefused) {
  std::string error;
  EXPECT_FALSE(ParseLineName(GetParam().Text, error));
  EXPECT_EQ(error, GetParam().Reason);
}

// Ports 0 and 65536 lie just outside the accepted range. The reason repeats the form that was
// typed, so "telnet:host:" is answered with telnet and not tcp. An IPv6 host without brackets is
// refused, and blanks after "exec:" count as no command.
INSTANTIATE_TEST_SUITE_P(
    Names, BadLineNameTest,
    ::testing::Values(BadCase{"OtherForm", "udp:host:7", "unknown line form"},
                      BadCase{"Empty", "", "unknown line form"},
                      BadCase{"NoPort", "tcp:host", "not tcp:HOST:PORT"},
                      BadCase{"EmptyPort", "telnet:host:", "not telnet:HOST:PORT"},
                      BadCase{"NoHost", "tcp::23", "not tcp:HOST:PORT"},
                      BadCase{"PortZero", "tcp:host:0", "not tcp:HOST:PORT"},
                      BadCase{"PortTooHigh", "tcp:host:65536", "not tcp:HOST:PORT"},
                      BadCase{"PortNotANumber", "tcp:host:telnet", "not tcp:HOST:PORT"},
                      BadCase{"BareV6", "tcp:::1:23", "not tcp:HOST:PORT"},
                      BadCase{"NoCommand", "exec:  ", "no command after exec:"}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

}  // namespace
}  // namespace platform
