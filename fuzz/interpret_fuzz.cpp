// Arbitrary bytes through the terminal screen's receive step, on screens of
// any size and with sequence tables taken from the input (fuzz_input.h). Each
// input runs twice: through Interpret, as the idle pass takes it from the
// ring, and one plain step per byte on a twin screen; both must end alike,
// with the cursor and the margins inside the grid. Bit 1 of the flags byte
// shrinks or grows both views (width and height exchanged) halfway through.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/program_state.h"
#include "fuzz/fuzz_input.h"
#include "serial/rx_ring.h"
#include "terminal/interpret.h"
#include "terminal/term_reply.h"
#include "terminal/term_screen.h"

namespace {

constexpr std::size_t kChunk = 1000;

bool InsideGrid(const TTermScreen& s) {
  return s.CurX >= 0 && s.CurX < TTermScreen::kLineColumns && s.CurY >= 0 &&
         s.CurY < TTermScreen::kRows && s.MarginTop >= 0 && s.MarginTop <= s.MarginBottom &&
         s.MarginBottom < TTermScreen::kRows;
}

bool SameScreen(const TTermScreen& a, const TTermScreen& b) {
  for (int y = 0; y < TTermScreen::kRows; ++y)
    if (std::memcmp(a.Cells[y], b.Cells[y], sizeof a.Cells[y]) != 0) return false;
  return std::memcmp(a.WideLine, b.WideLine, sizeof a.WideLine) == 0 &&
         std::memcmp(a.TabStops, b.TabStops, sizeof a.TabStops) == 0 && a.CurX == b.CurX &&
         a.CurY == b.CurY && a.Attr == b.Attr && a.EraseAttr == b.EraseAttr &&
         a.MarginTop == b.MarginTop && a.MarginBottom == b.MarginBottom &&
         a.OriginMode == b.OriginMode && a.AutoWrap == b.AutoWrap && a.ShiftOut == b.ShiftOut &&
         a.G0Set == b.G0Set && a.G1Set == b.G1Set && a.ClearPending == b.ClearPending &&
         a.Step.CurChar == b.Step.CurChar && a.Step.Action == b.Step.Action &&
         a.Parser->InSequence == b.Parser->InSequence && a.Parser->State == b.Parser->State;
}

void Check(bool ok) {
  if (!ok) std::abort();
}

// The idle passes over one piece of the stream, drawing when a clear is
// pending, as the screen window does.
void Receive(TTermScreen& screen, serial::RxRing& ring, std::string_view piece) {
  ring.Put(reinterpret_cast<const std::uint8_t*>(piece.data()), piece.size());
  while (screen.ReadPos != ring.RxHead) {
    Interpret(screen);
    if (screen.ClearPending) screen.Draw();
    Check(InsideGrid(screen));
  }
  std::uint16_t start = 0, count = 0;
  do ring.TakeReceived(start, count);
  while (count != 0);
}

void StepByStep(TTermScreen& screen, std::string_view piece) {
  for (unsigned char byte : piece) {
    if (screen.ClearPending) screen.Draw();
    screen.Step.CurChar = byte;
    InterpretByte(screen);
    Check(InsideGrid(screen));
  }
  if (screen.ClearPending) screen.Draw();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ResetProgramState();
  OwedReplies.Clear();
  const TFuzzInput input = TakeFuzzInput(data, size);
  serial::RxRing ring;
  TTermScreen fast(TRect(0, 0, input.Width, input.Height));
  TTermScreen twin(TRect(0, 0, input.Width, input.Height));
  fast.Ring = &ring;
  fast.Draw();
  twin.Draw();
  const std::size_t half = input.Stream.size() / 2;
  for (std::size_t at = 0; at < input.Stream.size(); at += kChunk) {
    const std::string_view piece = input.Stream.substr(at, kChunk);
    Receive(fast, ring, piece);
    StepByStep(twin, piece);
    if ((input.Flags & 2) != 0 && at <= half && half < at + kChunk) {
      fast.GrowTo(input.Height, input.Width);
      twin.GrowTo(input.Height, input.Width);
    }
  }
  Check(SameScreen(fast, twin));
  return 0;
}
