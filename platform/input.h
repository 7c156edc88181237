// The terminal's input as decoded events: keys in BIOS key codes, raw mouse
// actions and resizes. The framework derives double clicks and auto-repeat.
#pragma once
#include <cstdint>

namespace platform {

// Quit: the process was asked to end (SIGINT, SIGTERM, SIGHUP); the program
// runs its normal shut-down.
enum class InputKind : std::uint8_t {
  Key,
  MouseDown,
  MouseUp,
  MouseMove,
  MouseWheel,
  Resize,
  Quit
};

enum MouseButton : std::uint8_t { mbLeftButton = 0x01, mbRightButton = 0x02 };

struct InputEvent {
  InputKind Kind = InputKind::Key;
  std::uint16_t KeyCode = 0;    // Key: scan code * 256 + CP437 character code
  std::uint8_t ShiftState = 0;  // Key and mouse: ShiftState bits
  int X = 0, Y = 0;             // Mouse: cell column and row
  std::uint8_t Buttons = 0;     // Mouse: MouseButton bits held after the action
  int Wheel = 0;                // MouseWheel: -1 a notch up (away from the user), 1 down
};

class Input {
 public:
  virtual ~Input() = default;
  // Takes the next decoded event without blocking; false when none is ready.
  virtual bool Poll(InputEvent& out) = 0;
  // Carries out a stop from the terminal (SIGTSTP) or a continue that has
  // arrived, without taking any other input: for work that runs a while
  // without the event loop. True when it did; the screen is then to be
  // drawn anew.
  virtual bool TakeJobControl() { return false; }
};

}  // namespace platform
