#include "terminal/term_bell.h"

#include "tv/event_queue.h"
#include "tv/screen.h"

void RingBell() {
  TScreen::Beep();
  if (platform::Clock* clock = TEventQueue::Clock()) clock->Sleep(kBellMs);
}
