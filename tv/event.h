// Events: what happened (mouse, key, command, broadcast or a program's own
// class) and its data. Views receive them through HandleEvent.
#pragma once
#include <cstdint>

#include "platform/input.h"
#include "platform/key_codes.h"
#include "tv/objects.h"

// The key codes, shift states and mouse buttons, by their framework names.
using enum platform::KeyCode;
using enum platform::ShiftState;
using enum platform::MouseButton;

enum : std::uint16_t {
  evNothing = 0x0000,
  evMouseDown = 0x0001,
  evMouseUp = 0x0002,
  evMouseMove = 0x0004,
  evMouseAuto = 0x0008,
  evKeyDown = 0x0010,
  // A notch of the mouse wheel; mouse.wheel says which way.
  evMouseWheel = 0x0040,
  evCommand = 0x0100,
  evBroadcast = 0x0200,
  evMouse = 0x000F,
  evKeyboard = 0x0010,
  evMessage = 0xFF00,
};

// Classes routed to the view under the mouse, and along the focus chain.
// Every other class (broadcasts and program classes) is offered to every subview.
constexpr std::uint16_t positionalEvents = evMouse | evMouseWheel;
constexpr std::uint16_t focusedEvents = evKeyboard | evCommand;

// Mouse event flags.
enum : std::uint8_t { meMouseMoved = 0x01, meDoubleClick = 0x02 };

struct MouseEventType {
  TPoint where;  // screen position in cells
  std::uint8_t eventFlags = 0;
  std::uint8_t buttons = 0;          // platform::MouseButton bits
  std::uint8_t controlKeyState = 0;  // ShiftState bits held with the mouse action
  std::int8_t wheel = 0;             // evMouseWheel: -1 up, 1 down
};

struct KeyDownEvent {
  std::uint16_t keyCode = 0;  // scan code * 256 + character code
  std::uint8_t controlKeyState = 0;
  std::uint8_t charCode() const { return static_cast<std::uint8_t>(keyCode & 0xFF); }
  std::uint8_t scanCode() const { return static_cast<std::uint8_t>(keyCode >> 8); }
};

struct MessageEvent {
  std::uint16_t command = 0;
  void* infoPtr = nullptr;
  long infoLong = 0;
};

struct TEvent {
  std::uint16_t what = evNothing;
  MouseEventType mouse;
  KeyDownEvent keyDown;
  MessageEvent message;
};

// Helpers for filling events.
TEvent MakeCommandEvent(std::uint16_t what, std::uint16_t command, void* info = nullptr);
TEvent MakeKeyEvent(std::uint16_t keyCode);
