// TBasicTermWindow: the basic build's terminal window. The scroll-back
// device, command line and transmit path of the full build's window, over
// the desktop less its bottom row, without frame controls (it cannot be
// moved, resized, zoomed or closed), not tileable, with the framework's
// shadow; the commands of the basic build drive what it sends.
#pragma once
#include <cstdint>

#include "terminal/term_window.h"

class TBasicTermWindow : public TTermWindow {
 public:
  TBasicTermWindow(std::uint16_t comMode, platform::Clock& clock, platform::Waiter& waiter);

  // The basic build's sending commands (class evCommand or evTermCommand):
  // typed line (1001), batch step (1012), answer-back (1017), break (1100),
  // CAN (1101), the fixed texts "Y?" and "N?" (1102, 1103, edition 1.09),
  // "ALL?" (1104), "MM" (1105) and the password (1107); the scroll commands
  // as in the full build. A key the command line did not take is sent at
  // once as one character, and a line end follows a terminator.
  void HandleEvent(TEvent& event) override;

  // Performs a sending command; false when command is not one of them.
  bool PerformBasicCommand(std::uint16_t command);

 private:
  void SendKeyNow(std::uint8_t ch);
  void SendBreak();
};
