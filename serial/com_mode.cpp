/*
 * Works on the mode word by its bits alone and keeps no state: callers pass the current mode in
 * and get the new one back. ModeForCommand sends the stepping commands to the swap and framing
 * functions, and OpeningFor turns the result into driver values.
 */
#include "serial/com_mode.h"

namespace serial {

namespace {

constexpr ComModeMenuEntry kMenu[] = {
    {"COM1 1200 7E1", 0xFF00}, {"COM1 1200 7E2", 0xFF01}, {"COM1 1200 8N1", 0xFF02},
    {"COM1 9600 7E1", 0xFF10}, {"COM1 9600 7E2", 0xFF11}, {"COM1 9600 8N1", 0xFF12},
    {"COM2 1200 7E1", 0xFF80}, {"COM2 1200 7E2", 0xFF81}, {"COM2 1200 8N1", 0xFF82},
    {"COM2 9600 7E1", 0xFF90}, {"COM2 9600 7E2", 0xFF91}, {"COM2 9600 8N1", 0xFF92},
};

constexpr std::uint8_t kLineControls[] = {0x1A, 0x1E, 0x03, 0x00};  // by the framing bits
constexpr std::uint8_t kFastDivisor = 12;                           // 9600 baud
constexpr std::uint8_t kSlowDivisor = 96;                           // 1200 baud
constexpr std::uint8_t kCom1Irq = 4;
constexpr std::uint8_t kCom2Irq = 3;

}  // namespace

std::span<const ComModeMenuEntry> ComModeMenu() { return kMenu; }

// Flipping the one bit leaves speed and framing alone: FF12h becomes FF92h, and a second call
// restores it.
std::uint16_t SwapPort(std::uint16_t mode) { return mode ^ kModeCom2; }

std::uint16_t SwapSpeed(std::uint16_t mode) { return mode ^ kModeFast; }

std::uint16_t NextFraming(std::uint16_t mode) {
  auto next = static_cast<std::uint16_t>(mode + 1);
  // FF12h steps to FF13h, whose framing bits are both set, and goes back to FF10h. The mode passed
  // in must have framing 0 to 2, as 3 would carry into the next bit.
  if ((next & kModeFraming) == kModeFraming) next &= ~kModeFraming;
  return next;
}

std::optional<std::uint16_t> ModeForCommand(std::uint16_t command, std::uint16_t current) {
  // Modes fill the top of the 16-bit range, so one comparison separates them from the stepping
  // commands below.
  if (command >= cmComMode) return command;
  switch (command) {
    case cmSwapPort:
      return SwapPort(current);
    case cmSwapSpeed:
      return SwapSpeed(current);
    case cmNextFraming:
      return NextFraming(current);
    default:
      return std::nullopt;
  }
}

std::uint16_t AvoidMouse(std::uint16_t mode, std::uint8_t mouseIrq) {
  bool com2 = (mode & kModeCom2) != 0;
  bool conflict = (mouseIrq == kCom2Irq && com2) || (mouseIrq == kCom1Irq && !com2);
  // FF12h is on COM1, so a mouse on IRQ 4 moves it to FF92h; IRQ 3 leaves it.
  return conflict ? SwapPort(mode) : mode;
}

// FF91h gives COM2, divisor 12 and line control 1Eh. The mask keeps the table index within 0 to 3.
ComOpening OpeningFor(std::uint16_t mode) {
  return {(mode & kModeCom2) != 0, (mode & kModeFast) != 0 ? kFastDivisor : kSlowDivisor,
          kLineControls[mode & kModeFraming]};
}

}  // namespace serial
