// The two ports with the devices behind them, and how a divisor of 115200
// and a line control byte of the PC's UART become a speed, a framing and the
// texts that name them.
#pragma once
#include <cstdint>
#include <string>

#include "platform/serial_device.h"

namespace serial {

constexpr int kUartClock = 115200;  // the baud rate of divisor 1

struct PortEntry {
  const char* Name;           // "COM1"
  const char* Variable;       // the environment variable naming its device
  const char* DefaultDevice;  // used when the variable is unset or empty
};

const PortEntry& PortFor(bool useCom2);
// The line of the port (a device's path or a line name, platform/line_name.h):
// the one SetPortLine gave it for this run, else $KORVELT_COM1 or
// $KORVELT_COM2, else /dev/ttyS0 or /dev/ttyS1.
std::string DevicePath(bool useCom2);
// Names the port's line for the rest of this run, over its variable.
void SetPortLine(bool useCom2, std::string name);

// "1200", "9600", ... for the divisors of the speed table; nullptr for any other.
const char* SpeedName(std::uint8_t divisor);
// "7E1", "7E2" or "8N1" by the low six bits of the line control byte; nullptr otherwise.
const char* FramingName(std::uint8_t lineControl);

// The line a divisor and line control byte program: 115200 / divisor baud
// (divisor 0 gives 0, which no device takes), 5 + bits 1..0 data bits,
// bit 2 two stop bits, bit 3 parity with bit 4 even and bit 5 stick parity.
// Bits 6 (break) and 7 (divisor latch) have no meaning here.
platform::SerialLine LineFor(std::uint8_t divisor, std::uint8_t lineControl);

}  // namespace serial
