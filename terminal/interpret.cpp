#include "terminal/interpret.h"

#include "serial/rx_ring.h"
#include "terminal/actions.h"
#include "terminal/control_chars.h"
#include "terminal/print_char.h"
#include "terminal/screen_grid.h"

namespace {

// The row being left loses its double width; below the region (with
// OriginMode) or the usable rows, the region scrolls.
void LineFeedNow(TTermScreen& s) {
  s.WideLine[s.CurY] = false;
  s.PendingLF = false;
  ++s.CurY;
  if (s.OriginMode ? s.CurY > s.MarginBottom : s.CurY >= s.Rows()) ScrollRegionUp(s);
}

void EndStep(TTermScreen& s) {
  if (s.PendingCR) {
    s.CurX = 0;
    s.PendingCR = false;
  }
  if (s.PendingLF) LineFeedNow(s);
}

}  // namespace

void InterpretByte(TTermScreen& screen) {
  const std::uint8_t c = screen.Step.CurChar;
  if (!screen.Parser->InSequence && c >= 0x20 && c != kCsi) {
    // What the parser would make of it: print.
    screen.Step.Action = kActPrint;
    PrintChar(screen);
  } else if (!ActOnControl(screen, c)) {
    ParseByte(screen.Step, *screen.Parser);
    ApplyAction(screen);
  }
  EndStep(screen);
}

void Interpret(TTermScreen& screen) {
  if (screen.Ring == nullptr) return;
  const serial::RxRing& ring = *screen.Ring;
  const std::uint16_t head = ring.RxHead.load(std::memory_order_acquire);
  bool took = false;
  while (screen.ReadPos != head && !screen.ClearPending) {
    screen.Step.CurChar = ring.At(screen.ReadPos);
    screen.ReadPos = (screen.ReadPos + 1) & serial::RxRing::kMask;
    took = true;
    InterpretByte(screen);
  }
  if (!took) return;
  screen.SetCursor(screen.CurX, screen.CurY);
  screen.DrawView();
}
