// TEventQueue: turns the platform's input into framework events, adding the
// double-click flag and mouse auto-repeat, and holds the platform's waiter and
// clock for the event loop.
#pragma once
#include <cstdint>
#include <deque>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/waiter.h"
#include "tv/event.h"

class TEventQueue {
 public:
  static void Install(platform::Input* input, platform::Waiter* waiter, platform::Clock* clock);
  static void Uninstall();

  // The next key or mouse event in the order of arrival, or evNothing.
  static void GetEvent(TEvent& event);
  // Milliseconds until the next mouse auto-repeat is due; -1 when none is.
  static int NextAutoDelay();

  // Set when the terminal was resized or the process was asked to quit; the
  // program takes and clears them.
  static bool TakeResize();
  static bool TakeQuit();
  // True while a quit request waits to be taken (for work that polls the
  // input itself and must stop for it).
  static bool QuitPending() { return Quit_; }
  // For work that runs a while without the event loop: a stop from the
  // terminal that has arrived is carried out now (the terminal is handed
  // back until the process continues), and the screen is then redrawn as
  // after a resize. Takes no other input.
  static void TakeJobControl();

  static platform::Waiter* Waiter() { return Waiter_; }
  static platform::Clock* Clock() { return Clock_; }

  static std::uint8_t MouseButtons;
  static TPoint MouseWhere;
  // Time limits in milliseconds.
  static int DoubleDelay;
  static int RepeatDelay;
  static int AutoDelay;

 private:
  static bool Translate(const platform::InputEvent& in, TEvent& out);
  static void MouseDown(const platform::InputEvent& in, TEvent& out);
  static platform::Input* Input_;
  static platform::Waiter* Waiter_;
  static platform::Clock* Clock_;
  static std::int64_t LastDownTime_;
  static TPoint LastDownWhere_;
  static std::uint8_t LastDownButtons_;
  static std::int64_t NextAutoTime_;
  static bool Resize_, Quit_;
};
