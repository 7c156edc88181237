/*
 * Folds repeated bell requests into one flag, cleared before the beep.
 */
#include "terminal/term_bell.h"

#include "tv/screen.h"

namespace {

bool bellPending = false;  // main thread only

}  // namespace

void RingBell() { bellPending = true; }

void EndBellPass() {
  if (!bellPending) return;
  bellPending = false;
  TScreen::Beep();
}
