#include "terminal/interpret.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "serial/rx_ring.h"
#include "terminal/actions.h"
#include "terminal/char_sets.h"
#include "terminal/control_chars.h"
#include "terminal/print_char.h"
#include "terminal/screen_grid.h"
#include "terminal/term_bell.h"
#include "terminal/vt52_address.h"

namespace {

void EndStep(TTermScreen& s) {
  if (s.PendingCR) {
    s.CurX = 0;
    s.PendingCR = false;
  }
  if (s.PendingLF) LineFeedNow(s);
}

// A byte that, outside a sequence, is printed without further ado.
constexpr bool Printable(std::uint8_t c) { return c >= 0x20 && c != kCsi; }

// CharSets as a printable run takes them: the glyph of a printable byte, and
// kNotPrinted for a byte that needs a full step, so one look-up does both.
constexpr std::uint16_t kNotPrinted = 0x100;
constexpr auto RunGlyphs = [] {
  std::array<std::array<std::uint16_t, 256>, kCharSetCount> table{};
  for (std::size_t set = 0; set < kCharSetCount; ++set)
    for (std::size_t c = 0; c < 256; ++c)
      table[set][c] = Printable(static_cast<std::uint8_t>(c)) ? CharSets[set][c] : kNotPrinted;
  return table;
}();

// The printing steps for a run of printable bytes outside a sequence, on a
// single-width row outside insert mode, up to the cell before the last usable column, written in
// one pass over the row. Takes bytes from ReadPos up to `end` (not across the
// end of the ring) and stops at the first byte that needs a full step: a
// control byte, CSI, or the byte that would land in the last column. Returns
// how many bytes it took.
std::uint16_t PrintRun(TTermScreen& s, const serial::RxRing& ring, std::uint16_t end) {
  if (s.Parser->InSequence || s.WideLine[s.CurY] || s.WrapPending || s.AddressBytes != 0 ||
      s.InsertMode)
    return 0;
  const int room = s.Columns() - 1 - s.CurX;
  if (room <= 0) return 0;
  const std::uint16_t limit = static_cast<std::uint16_t>(std::min<int>(end - s.ReadPos, room));
  const std::uint8_t set = s.ShiftOut != 0 ? s.G1Set : s.G0Set;
  const std::array<std::uint16_t, 256>& glyphs = RunGlyphs[set];
  const std::uint16_t attr = s.Attr & 0xFF00;
  // Locals, as the cells written may lie anywhere in the screen.
  const std::uint16_t from = s.ReadPos;
  std::uint16_t* cell = s.Cells[s.CurY] + s.CurX;
  std::uint16_t taken = 0;
  std::uint8_t printed = 0;
  for (; taken < limit; ++taken) {
    const std::uint8_t c = ring.At(static_cast<std::uint16_t>(from + taken));
    const std::uint16_t glyph = glyphs[c];
    if (glyph == kNotPrinted) break;
    cell[taken] = static_cast<std::uint16_t>(attr | glyph);
    printed = c;
  }
  if (taken == 0) return 0;
  s.Step.CurChar = printed;
  s.Step.Action = kActPrint;
  s.CurX = static_cast<std::int16_t>(s.CurX + taken);
  s.ReadPos = static_cast<std::uint16_t>(s.ReadPos + taken);
  return taken;
}

// The screen reads the ring without holding its writer back. When it has
// fallen a whole ring behind (the writer has stored over bytes it had not
// read, while a clear held the rest of a page back), it skips to the newer
// half of what the ring holds, which the writer will not reach soon, and
// goes on from there.
void CatchUp(TTermScreen& s, const serial::RxRing& ring) {
  const std::uint32_t resets = ring.Resets.load(std::memory_order_acquire);
  if (resets != s.ReadResets) {  // emptied: the count starts again with the index
    s.ReadResets = resets;
    s.ReadCount = s.ReadPos;
  }
  const std::uint64_t written = ring.Written.load(std::memory_order_acquire);
  if (written < s.ReadCount || written - s.ReadCount < serial::RxRing::kSize) return;
  const std::uint64_t resume = written - serial::RxRing::kSize / 2;
  s.ReadPos =
      static_cast<std::uint16_t>((s.ReadPos + (resume - s.ReadCount)) & serial::RxRing::kMask);
  s.ReadCount = resume;
}

}  // namespace

void InterpretByte(TTermScreen& screen) {
  const std::uint8_t c = screen.Step.CurChar;
  // A coordinate of the direct cursor address is that and nothing else.
  if (TakeAddressByte(screen, c)) return;
  if (!screen.Parser->InSequence && Printable(c)) {
    // What the parser would make of it: print.
    screen.Step.Action = kActPrint;
    PrintChar(screen);
  } else if (!ActOnControl(screen, c)) {
    ParseByte(screen.Step, *screen.Parser);
    ApplyAction(screen);
  }
  EndStep(screen);
}

bool Interpret(TTermScreen& screen) {
  if (screen.Ring == nullptr) return false;
  const serial::RxRing& ring = *screen.Ring;
  CatchUp(screen, ring);
  const std::uint16_t head = ring.RxHead.load(std::memory_order_acquire);
  const std::uint16_t start = screen.ReadPos;
  bool took = false;
  while (screen.ReadPos != head && !screen.ClearPending) {
    took = true;
    // The new bytes up to the head, or to the end of the ring if they wrap.
    const std::uint16_t end =
        head > screen.ReadPos ? head : static_cast<std::uint16_t>(serial::RxRing::kSize);
    if (PrintRun(screen, ring, end) != 0) {
      screen.ReadPos &= serial::RxRing::kMask;
      continue;
    }
    screen.Step.CurChar = ring.At(screen.ReadPos);
    screen.ReadPos = (screen.ReadPos + 1) & serial::RxRing::kMask;
    InterpretByte(screen);
  }
  if (!took) return false;
  screen.ReadCount += static_cast<std::uint16_t>(screen.ReadPos - start) & serial::RxRing::kMask;
  EndBellPass();
  if (screen.DeferShow && !screen.ClearPending)
    screen.ShowWaiting = true;
  else
    screen.ShowNow();
  return true;
}

bool InterpretWaiting(const TTermScreen& screen) {
  if (screen.Ring == nullptr || screen.ClearPending) return false;
  return screen.ReadPos != screen.Ring->RxHead.load(std::memory_order_acquire);
}
