/*
 * Picks the device behind each port and turns a UART divisor and line control byte into line
 * settings and display texts. The texts come from constant tables, while LineFor computes from the
 * bits alone, so a setting without a text still gets a line. The only changing state is portLines,
 * so a name set there counts for later DevicePath calls only.
 */
#include "serial/line_tables.h"

#include <cstdlib>
#include <optional>
#include <utility>

namespace serial {

namespace {

constexpr PortEntry kPorts[] = {
    {"COM1", "KORVELT_COM1", "/dev/ttyS0"},
    {"COM2", "KORVELT_COM2", "/dev/ttyS1"},
};

struct SpeedEntry {
  std::uint8_t Divisor;
  const char* Name;
};

constexpr SpeedEntry kSpeeds[] = {
    {96, "1200"}, {48, "2400"}, {24, "4800"}, {16, "7200"}, {12, "9600"},  {8, "14400"},
    {6, "19200"}, {4, "28800"}, {3, "38400"}, {2, "57600"}, {1, "115200"},
};

struct FramingEntry {
  std::uint8_t LineControl;  // low six bits
  const char* Name;
};

// The lines named for this run, of COM1 and COM2.
std::optional<std::string> portLines[2];

// Entries are compared whole: 0x1A is word length 2 (7 bits), one stop bit, parity on and even;
// 0x1E adds the second stop bit.
constexpr FramingEntry kFramings[] = {{0x1A, "7E1"}, {0x1E, "7E2"}, {0x03, "8N1"}};

constexpr std::uint8_t kWordLength = 0x03;
constexpr std::uint8_t kTwoStopBits = 0x04;
constexpr std::uint8_t kParityOn = 0x08;
constexpr std::uint8_t kEvenParity = 0x10;
constexpr std::uint8_t kStickParity = 0x20;
constexpr std::uint8_t kFramingBits = 0x3F;

platform::SerialParity ParityFor(std::uint8_t lineControl) {
  using platform::SerialParity;
  // Without the parity bit, the even and stick bits have no effect.
  if ((lineControl & kParityOn) == 0) return SerialParity::None;
  bool even = (lineControl & kEvenParity) != 0;
  // Stick parity sends the parity bit as a constant: 1 (mark) unless "even" is set.
  if ((lineControl & kStickParity) != 0) return even ? SerialParity::Space : SerialParity::Mark;
  return even ? SerialParity::Even : SerialParity::Odd;
}

}  // namespace

const PortEntry& PortFor(bool useCom2) { return kPorts[useCom2 ? 1 : 0]; }

std::string DevicePath(bool useCom2) {
  if (const std::optional<std::string>& line = portLines[useCom2 ? 1 : 0]) return *line;
  const PortEntry& port = PortFor(useCom2);
  const char* path = std::getenv(port.Variable);
  return path != nullptr && *path != '\0' ? path : port.DefaultDevice;
}

void SetPortLine(bool useCom2, std::string name) { portLines[useCom2 ? 1 : 0] = std::move(name); }

const char* SpeedName(std::uint8_t divisor) {
  for (const SpeedEntry& s : kSpeeds) {
    if (s.Divisor == divisor) return s.Name;
  }
  return nullptr;
}

const char* FramingName(std::uint8_t lineControl) {
  for (const FramingEntry& f : kFramings) {
    // Masking lets 0x83 still match 8N1, so entries must stay within the low six bits.
    if (f.LineControl == (lineControl & kFramingBits)) return f.Name;
  }
  return nullptr;
}

platform::SerialLine LineFor(std::uint8_t divisor, std::uint8_t lineControl) {
  platform::SerialLine line;
  // The test avoids dividing by zero; other quotients are truncated, so divisor 7 gives 16457.
  line.Baud = divisor == 0 ? 0 : kUartClock / divisor;
  line.DataBits = 5 + (lineControl & kWordLength);
  line.Parity = ParityFor(lineControl);
  line.StopBits = (lineControl & kTwoStopBits) != 0 ? 2 : 1;
  return line;
}

}  // namespace serial
