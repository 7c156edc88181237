// Writing a port's transmit queue in a test as the idle cycle would.
#pragma once
#include <poll.h>

#include <chrono>
#include <string>

#include "platform/clock.h"
#include "serial/com_port.h"

namespace serial {

// Each wait for the next item's time is a Sleep of clock (a fake clock goes
// on by it, and may note it); a wait for the line itself polls in real
// time, for at most limitMs. False when the line took nothing that long.
inline bool DrainTx(TComPort& port, platform::Clock& clock, int limitMs = 5000) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  while (port.TxPending()) {
    if (port.TxBlocked()) {
      if (std::chrono::steady_clock::now() > end) return false;
      poll(nullptr, 0, 1);
    } else if (int ms = port.MillisToTx(); ms > 0) {
      clock.Sleep(ms);
    }
    port.PumpTx();
  }
  return true;
}

// Queues bytes on the port and writes them as DrainTx does.
inline bool SendNow(TComPort& port, platform::Clock& clock, const std::string& bytes) {
  for (char c : bytes) port.QueueByte(static_cast<std::uint8_t>(c));
  return DrainTx(port, clock);
}

}  // namespace serial
