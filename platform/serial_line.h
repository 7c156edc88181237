// The speed and framing of a line: what a serial device is set to, and what
// a terminal server is asked to set on its port.
#pragma once

namespace platform {

enum class SerialParity { None, Odd, Even, Mark, Space };

struct SerialLine {
  int Baud = 9600;   // any rate the device takes, standard or not
  int DataBits = 8;  // 5..8
  SerialParity Parity = SerialParity::None;
  int StopBits = 1;  // 1 or 2
};

}  // namespace platform
