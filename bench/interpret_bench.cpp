// Throughput of the terminal screen's interpreter on the exchange-like stream
// (exchange_stream.h), read from the ring onto its grid without drawing to a
// terminal; and, as the anchor, the same stream through libvterm into an
// 80 x 48 screen with damage callbacks, as a terminal emulator drives it. Both
// report bytes_per_second in one run, so their ratio is read off one run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "bench/exchange_stream.h"
#include "core/ans_tables.h"
#include "core/program_state.h"
#include "serial/rx_ring.h"
#include "terminal/interpret.h"
#include "terminal/term_screen.h"

#ifdef KORVELT_HAVE_VTERM
#include <vterm.h>
#endif

namespace {

using bench::kStreamColumns;
using bench::kStreamRows;
using bench::SharedExchangeStream;

// The program's tables from the shipped data/KORVELT.ANS, read by the loader
// from the source tree's data directory.
void LoadShippedTables() {
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(KORVELT_SOURCE_DIR) / "data");
  LoadAnsTables(AnsTables);
  std::filesystem::current_path(previous);
}

// Both take the stream in runs of this size, as a receiver hands them on.
constexpr std::size_t kRun = serial::RxRing::kSize / 4;

// Feeds the stream through the ring run by run and lets the screen take each
// run, drawing it (off screen) when a clear is pending, as the window would.
void InterpretStream(TTermScreen& screen, serial::RxRing& ring, const std::string& stream) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(stream.data());
  for (std::size_t done = 0; done < stream.size();) {
    std::size_t count = std::min(kRun, stream.size() - done);
    ring.Put(bytes + done, count);
    done += count;
    while (screen.ReadPos != ring.RxHead) {
      Interpret(screen);
      if (screen.ClearPending) screen.Draw();
    }
    std::uint16_t start = 0, taken = 0;
    do ring.TakeReceived(start, taken);
    while (taken != 0);
  }
}

void BM_Interpret(benchmark::State& state) {
  LoadShippedTables();
  const std::string& stream = SharedExchangeStream();
  serial::RxRing ring;
  TTermScreen screen(TRect(0, 0, kStreamColumns, kStreamRows));
  screen.Ring = &ring;
  screen.Draw();
  for (auto _ : state) {
    InterpretStream(screen, ring, stream);
    benchmark::DoNotOptimize(screen.Cells[0][0]);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_Interpret)->Unit(benchmark::kMillisecond);

#ifdef KORVELT_HAVE_VTERM
// What a terminal emulator keeps from libvterm's callbacks: the cells it
// would repaint. Scrolls are merged into moved rectangles, as a terminal
// that can move screen areas asks for.
struct TVtermDamage {
  std::int64_t Cells = 0;
  std::int64_t Moves = 0;
};

int OnDamage(VTermRect rect, void* user) {
  static_cast<TVtermDamage*>(user)->Cells +=
      (rect.end_row - rect.start_row) * (rect.end_col - rect.start_col);
  return 1;
}

int OnMoveRect(VTermRect, VTermRect, void* user) {
  ++static_cast<TVtermDamage*>(user)->Moves;
  return 1;
}

void BM_LibVterm(benchmark::State& state) {
  const std::string& stream = SharedExchangeStream();
  VTerm* vt = vterm_new(kStreamRows, kStreamColumns);
  vterm_set_utf8(vt, 0);
  VTermScreen* vs = vterm_obtain_screen(vt);
  VTermScreenCallbacks callbacks{};
  callbacks.damage = OnDamage;
  callbacks.moverect = OnMoveRect;
  TVtermDamage damage;
  vterm_screen_set_callbacks(vs, &callbacks, &damage);
  vterm_screen_set_damage_merge(vs, VTERM_DAMAGE_SCROLL);
  vterm_screen_reset(vs, 1);
  for (auto _ : state) {
    // One flush per run, as a terminal repaints once per read.
    for (std::size_t done = 0; done < stream.size(); done += kRun) {
      vterm_input_write(vt, stream.data() + done, std::min(kRun, stream.size() - done));
      vterm_screen_flush_damage(vs);
    }
    VTermScreenCell cell;
    vterm_screen_get_cell(vs, VTermPos{0, 0}, &cell);
    benchmark::DoNotOptimize(cell.chars[0]);
  }
  benchmark::DoNotOptimize(damage);
  state.counters["damaged_cells"] = static_cast<double>(damage.Cells);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
  vterm_free(vt);
}
BENCHMARK(BM_LibVterm)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
