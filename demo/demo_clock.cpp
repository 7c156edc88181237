/*
 * Shows the time from a stored text: Update polls the installed clock and formats anew only when
 * the second differs, while Draw just paints.
 */
#include "demo/demo_clock.h"

#include <cstdio>

#include "tv/event_queue.h"

TDemoClock::TDemoClock(const TRect& bounds) : TView(bounds) {}

void TDemoClock::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, ' ', static_cast<std::uint8_t>(GetColor(2)), Size.x);
  b.MoveStr(0, Text, static_cast<std::uint8_t>(GetColor(2)));
  WriteLine(0, 0, Size.x, 1, b);
}

void TDemoClock::Update() {
  platform::TimeOfDay t = TEventQueue::Clock()->Time();
  if (t.Second == LastSecond) return;
  // The starting value -1 matches no second, so the first Update draws.
  LastSecond = t.Second;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.Hour, t.Minute, t.Second);
  Text = text;
  DrawView();
}

int TDemoClock::MillisToNextSecond() const {
  platform::TimeOfDay t = TEventQueue::Clock()->Time();
  // Gives 10 to 1000, never 0: hundredths 37 leave 630 ms.
  return 1000 - t.Hundredths * 10;
}
