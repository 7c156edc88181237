/*
 * Builds fresh events for code that sends commands or keys itself; unset fields keep TEvent's
 * defaults.
 */
#include "tv/event.h"

TEvent MakeCommandEvent(std::uint16_t what, std::uint16_t command, void* info) {
  TEvent e;
  e.what = what;
  e.message.command = command;
  e.message.infoPtr = info;
  return e;
}

TEvent MakeKeyEvent(std::uint16_t keyCode) {
  TEvent e;
  e.what = evKeyDown;
  e.keyDown.keyCode = keyCode;
  return e;
}
