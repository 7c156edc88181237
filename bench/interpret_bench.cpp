// Throughput of the terminal screen's interpreter on an exchange-like stream
// (20 MB of text lines, a few with VT100 sequences, an ETX after each block),
// read from the ring onto its grid without drawing to a terminal; and, as the
// anchor, the same stream through libvterm into an 80 x 48 screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/ans_tables.h"
#include "app/program_state.h"
#include "serial/rx_ring.h"
#include "terminal/interpret.h"
#include "terminal/term_screen.h"

#ifdef KORVELT_HAVE_VTERM
#include <vterm.h>
#endif

namespace {

constexpr std::size_t kStreamBytes = 20u << 20;
constexpr int kRows = 48;
constexpr int kColumns = 80;

// A fixed-seed generator, so that every run and every library sees the same bytes.
class TRandom {
 public:
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

 private:
  std::uint32_t state_ = 0x4B4F5256;
};

// The VT100 sequences an exchange's output may carry.
std::string RandomSequence(TRandom& r) {
  switch (r.Below(8)) {
    case 0: return "\x1B[1;3" + std::to_string(r.Below(8)) + "m";
    case 1: return "\x1B[0m";
    case 2: return "\x1B[" + std::to_string(1 + r.Below(kRows)) + ";" + std::to_string(1 + r.Below(kColumns)) + "H";
    case 3: return "\x1B[" + std::to_string(r.Below(3)) + "J";
    case 4: return "\x1B[" + std::to_string(r.Below(3)) + "K";
    case 5: return r.Below(2) ? "\x1B[r" : "\x1B[" + std::to_string(1 + r.Below(10)) + ";" + std::to_string(30 + r.Below(18)) + "r";
    case 6: return "\x1B(0lqqqqqqqqk\x1B(B";
    default: return "\x1B[7mALARM\x1B[0m";
  }
}

std::string ExchangeStream() {
  TRandom r;
  std::string s;
  s.reserve(kStreamBytes + 256);
  int lines = 0, block = 30;
  while (s.size() < kStreamBytes) {
    int length = 40 + r.Below(61);
    bool withSequence = r.Below(100) < 5;
    int at = withSequence ? r.Below(length) : -1;
    for (int i = 0; i < length; ++i) {
      if (i == at) s += RandomSequence(r);
      s.push_back(static_cast<char>(' ' + r.Below(95)));
    }
    s += "\r\n";
    if (++lines == block) {
      s.push_back('\x03');
      lines = 0;
      block = 25 + r.Below(11);
    }
  }
  s.resize(kStreamBytes);
  return s;
}

const std::string& Stream() {
  static const std::string stream = ExchangeStream();
  return stream;
}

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
  const std::string& stream = Stream();
  serial::RxRing ring;
  TTermScreen screen(TRect(0, 0, kColumns, kRows));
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
void BM_LibVterm(benchmark::State& state) {
  const std::string& stream = Stream();
  VTerm* vt = vterm_new(kRows, kColumns);
  vterm_set_utf8(vt, 0);
  VTermScreen* vs = vterm_obtain_screen(vt);
  vterm_screen_reset(vs, 1);
  for (auto _ : state) {
    for (std::size_t done = 0; done < stream.size(); done += kRun)
      vterm_input_write(vt, stream.data() + done, std::min(kRun, stream.size() - done));
    vterm_screen_flush_damage(vs);
    VTermScreenCell cell;
    vterm_screen_get_cell(vs, VTermPos{0, 0}, &cell);
    benchmark::DoNotOptimize(cell.chars[0]);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
  vterm_free(vt);
}
BENCHMARK(BM_LibVterm)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
