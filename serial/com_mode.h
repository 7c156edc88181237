// The COM mode: the one word that selects port, speed and framing of the
// serial line, the commands that choose or step it, and the driver opening a
// mode stands for.
#pragma once
#include <cstdint>
#include <optional>
#include <span>

namespace serial {

// The high byte of every mode is FFh, so that a mode is also the command of
// its entry in the COM-Mode menu: cmComMode + the low byte.
constexpr std::uint16_t cmComMode = 0xFF00;
constexpr std::uint16_t cmSwapPort = 0xFE00;
constexpr std::uint16_t cmSwapSpeed = 0xFE01;
constexpr std::uint16_t cmNextFraming = 0xFE02;

// Bits of the low byte.
constexpr std::uint16_t kModeCom2 = 0x80;
constexpr std::uint16_t kModeFast = 0x10;     // 9600 baud; clear: 1200
constexpr std::uint16_t kModeFraming = 0x03;  // 0 = 7E1, 1 = 7E2, 2 = 8N1

struct ComModeMenuEntry {
  const char* Text;
  std::uint16_t Command;
};

// The twelve entries of the COM-Mode menu in menu order, in four groups of three.
std::span<const ComModeMenuEntry> ComModeMenu();

std::uint16_t SwapPort(std::uint16_t mode);
std::uint16_t SwapSpeed(std::uint16_t mode);
// 7E1 -> 7E2 -> 8N1 -> 7E1.
std::uint16_t NextFraming(std::uint16_t mode);

// The mode a command selects from the current one: a menu command
// (FF00h..FFFFh) is the mode itself; cmSwapPort, cmSwapSpeed and
// cmNextFraming step the current mode. Nothing for any other command.
std::optional<std::uint16_t> ModeForCommand(std::uint16_t command, std::uint16_t current);

// The mode moved off the port whose interrupt line the mouse uses (IRQ 4 is
// COM1's, IRQ 3 COM2's); mouseIrq 0 (no mouse line known) changes nothing.
std::uint16_t AvoidMouse(std::uint16_t mode, std::uint8_t mouseIrq);

// What the driver is given for a mode: the port, the divisor of 115200 (12
// or 96) and the line control byte (1Ah, 1Eh, 03h, or 00h for framing bits 3,
// which no command produces).
struct ComOpening {
  bool UseCom2 = false;
  std::uint8_t Divisor = 0;
  std::uint8_t LineControl = 0;
};
ComOpening OpeningFor(std::uint16_t mode);

}  // namespace serial
