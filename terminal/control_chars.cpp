#include "terminal/control_chars.h"

#include <array>

#include "core/program_state.h"
#include "terminal/command_end.h"
#include "terminal/screen_grid.h"
#include "terminal/term_bell.h"
#include "terminal/wide_rows.h"

namespace {

using TControl = void (*)(TTermScreen&);

void Bell(TTermScreen&) { RingBell(); }

// Goes back one cell, two on a double-width row, and erases what it passes,
// as the exchange's output expects; but not inside a sequence, nor from a
// VAX host, which draws for a VT terminal, whose backspace only moves.
void Backspace(TTermScreen& s) {
  const bool erase = !s.Parser->InSequence && Config.LinkMode != kLinkVax;
  const int times = s.WideLine[s.CurY] ? 2 : 1;
  for (int i = 0; i < times && s.CurX > 0; ++i) {
    --s.CurX;
    if (erase) BlankCells(s, s.CurY, s.CurX, s.CurX, s.Attr);
  }
}

// Without tab stops the cursor goes to the last column. On a double-width
// row the stops count characters, two cells each.
void Tab(TTermScreen& s) {
  const int step = s.WideLine[s.CurY] ? 2 : 1;
  const int last = LastColumn(s) / step;
  int at = s.CurX / step;
  if (at >= last - 1) return;
  do ++at;
  while (!s.TabStops[at] && at != last);
  s.CurX = static_cast<std::int16_t>(at * step);
}

void LineFeed(TTermScreen& s) {
  s.PendingLF = true;
  if (s.NewLineMode) s.PendingCR = true;
}

void FormFeed(TTermScreen& s) { s.ClearPending = true; }

void CarriageReturn(TTermScreen& s) {
  if (s.NewLineMode)
    s.PendingCR = s.PendingLF = true;
  else
    s.CurX = 0;
}

void ShiftOut(TTermScreen& s) { s.ShiftOut = 1; }
void ShiftIn(TTermScreen& s) { s.ShiftOut = 0; }

constexpr std::array<TControl, 32> kControls = [] {
  std::array<TControl, 32> table{};
  table[0x07] = Bell;
  table[0x08] = Backspace;
  table[0x09] = Tab;
  table[0x0A] = LineFeed;
  table[0x0B] = LineFeed;
  table[0x0C] = FormFeed;
  table[0x0D] = CarriageReturn;
  table[0x0E] = ShiftOut;
  table[0x0F] = ShiftIn;
  return table;
}();

}  // namespace

bool ActOnControl(TTermScreen& screen, std::uint8_t c) {
  if (c >= kControls.size() || kControls[c] == nullptr) return false;
  // The cursor controls cancel a pending wrap; the bell and the shifts keep it.
  if (c >= 0x08 && c <= 0x0D) screen.WrapPending = false;
  kControls[c](screen);
  return true;
}
