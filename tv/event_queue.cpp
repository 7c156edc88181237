/*
 * Turns raw platform input into one framework event per GetEvent call, with its state in static
 * members shared by the whole program. GetEvent polls until Translate yields an event; resize and
 * quit requests only set flags, which the Take methods hand over later. When the input yields
 * nothing and a button is held, a repeat is made from the last known mouse state. Install has to
 * come first: without an input, GetEvent returns an empty event.
 */
#include "tv/event_queue.h"

#include <algorithm>
#include <utility>

using platform::InputEvent;
using platform::InputKind;

platform::Input* TEventQueue::Input_ = nullptr;
platform::Waiter* TEventQueue::Waiter_ = nullptr;
platform::Clock* TEventQueue::Clock_ = nullptr;
std::uint8_t TEventQueue::MouseButtons = 0;
TPoint TEventQueue::MouseWhere;
int TEventQueue::DoubleDelay = 440;
int TEventQueue::RepeatDelay = 440;
int TEventQueue::AutoDelay = 55;
// Far enough back that a first press at clock time 0 comes 1000000 ms later, well beyond
// DoubleDelay, and counts as single.
std::int64_t TEventQueue::LastDownTime_ = -1000000;
TPoint TEventQueue::LastDownWhere_;
std::uint8_t TEventQueue::LastDownButtons_ = 0;
std::int64_t TEventQueue::NextAutoTime_ = 0;
bool TEventQueue::Resize_ = false;
bool TEventQueue::Quit_ = false;

void TEventQueue::Install(platform::Input* input, platform::Waiter* waiter,
                          platform::Clock* clock) {
  Input_ = input;
  Waiter_ = waiter;
  Clock_ = clock;
  MouseButtons = 0;
  LastDownTime_ = -1000000;
  LastDownButtons_ = 0;
  Resize_ = Quit_ = false;
}

void TEventQueue::Uninstall() {
  Input_ = nullptr;
  Waiter_ = nullptr;
  Clock_ = nullptr;
}

void TEventQueue::MouseDown(const InputEvent& in, TEvent& out) {
  std::int64_t now = Clock_->Millis();
  // Only the buttons that have just gone down: with 1 held and 3 reported, pressed is 2.
  // MouseButtons must still hold the old state here, so Translate updates it afterwards.
  std::uint8_t pressed = static_cast<std::uint8_t>(in.Buttons & ~MouseButtons);
  bool isDouble = pressed == LastDownButtons_ && out.mouse.where == LastDownWhere_ &&
                  now - LastDownTime_ <= DoubleDelay;
  out.what = evMouseDown;
  out.mouse.eventFlags = isDouble ? meDoubleClick : 0;
  // A double click does not start a triple: the next press begins afresh.
  LastDownTime_ = isDouble ? -1000000 : now;
  LastDownWhere_ = out.mouse.where;
  LastDownButtons_ = pressed;
  NextAutoTime_ = now + RepeatDelay;
}

bool TEventQueue::Translate(const InputEvent& in, TEvent& out) {
  switch (in.Kind) {
    case InputKind::Key:
      out.what = evKeyDown;
      out.keyDown.keyCode = in.KeyCode;
      out.keyDown.controlKeyState = in.ShiftState;
      return true;
    case InputKind::Resize:
      Resize_ = true;
      return false;
    case InputKind::Quit:
      Quit_ = true;
      return false;
    default:
      break;
  }
  out.mouse.where = {in.X, in.Y};
  out.mouse.eventFlags = 0;
  out.mouse.controlKeyState = in.ShiftState;
  if (in.Kind == InputKind::MouseWheel) {
    out.what = evMouseWheel;
    // Only the direction is passed on: -3 becomes -1, and 0 counts as 1.
    out.mouse.wheel = static_cast<std::int8_t>(in.Wheel < 0 ? -1 : 1);
    out.mouse.buttons = MouseButtons;
    return true;
  }
  if (in.Kind == InputKind::MouseDown)
    MouseDown(in, out);
  else if (in.Kind == InputKind::MouseUp)
    out.what = evMouseUp;
  else {
    // A report that changes neither cell nor buttons is dropped, and GetEvent polls on.
    if (out.mouse.where == MouseWhere && in.Buttons == MouseButtons) return false;
    out.what = evMouseMove;
    out.mouse.eventFlags = meMouseMoved;
  }
  out.mouse.buttons = in.Buttons;
  MouseButtons = in.Buttons;
  MouseWhere = out.mouse.where;
  return true;
}

void TEventQueue::GetEvent(TEvent& event) {
  event = TEvent{};
  if (Input_ == nullptr) return;
  InputEvent in;
  while (Input_->Poll(in)) {
    if (Translate(in, event)) return;
    event = TEvent{};
  }
  // Reached only once the input is drained, so real input goes before a repeat.
  if (MouseButtons != 0 && Clock_ != nullptr && Clock_->Millis() >= NextAutoTime_) {
    event.what = evMouseAuto;
    event.mouse.where = MouseWhere;
    event.mouse.buttons = MouseButtons;
    // Counted from now, not from the time it was due, so a late call brings no burst of repeats.
    NextAutoTime_ = Clock_->Millis() + AutoDelay;
  }
}

int TEventQueue::NextAutoDelay() {
  if (MouseButtons == 0 || Clock_ == nullptr) return -1;
  // An overdue repeat gives 0, since -1 means that none is due.
  return static_cast<int>(std::max<std::int64_t>(0, NextAutoTime_ - Clock_->Millis()));
}

bool TEventQueue::TakeResize() { return std::exchange(Resize_, false); }

void TEventQueue::TakeJobControl() {
  if (Input_ != nullptr && Input_->TakeJobControl()) Resize_ = true;
}
bool TEventQueue::TakeQuit() { return std::exchange(Quit_, false); }
