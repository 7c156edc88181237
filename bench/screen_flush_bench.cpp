// Cost of sending the screen to a terminal: a full redraw of 80 x 50 cells
// that all changed, and a flush with nothing changed (which must send nothing).
// The terminal is a pseudo-terminal whose output a thread drains.
#include <benchmark/benchmark.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/terminal_screen.h"

namespace {

class PtyTerminal {
 public:
  PtyTerminal(int cols, int rows) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(cols);
    size.ws_row = static_cast<unsigned short>(rows);
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) std::abort();
    drain_ = std::thread([this] {
      char buf[65536];
      while (!stop_) {
        ssize_t n = read(master_, buf, sizeof buf);
        if (n > 0)
          bytes_ += static_cast<std::size_t>(n);
        else if (n < 0)
          break;
      }
    });
  }
  ~PtyTerminal() {
    stop_ = true;
    close(slave_);
    close(master_);
    drain_.join();
  }
  int Slave() const { return slave_; }
  std::size_t Bytes() const { return bytes_; }

 private:
  int master_ = -1, slave_ = -1;
  std::atomic<bool> stop_{false};
  std::atomic<std::size_t> bytes_{0};
  std::thread drain_;
};

constexpr int kCols = 80, kRows = 50;

void FillScreen(platform::Screen& screen, std::uint8_t ch, std::uint8_t attr) {
  std::vector<platform::Cell> row(kCols, platform::MakeCell(ch, attr));
  for (int y = 0; y < kRows; ++y) screen.WriteCells(y, 0, row.data(), kCols);
}

void BM_FullRedraw80x50(benchmark::State& state) {
  setenv("TERM", "xterm-256color", 1);
  PtyTerminal pty(kCols, kRows);
  platform::TerminalScreen screen(pty.Slave());
  bool flip = false;
  for (auto _ : state) {
    // Every cell differs from the last flush: another glyph and colour.
    FillScreen(screen, flip ? 0xB0 : 'A', flip ? 0x1E : 0x70);
    flip = !flip;
    screen.Flush();
  }
  state.counters["bytes_per_redraw"] = benchmark::Counter(static_cast<double>(pty.Bytes()) /
                                                          static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FullRedraw80x50)->Unit(benchmark::kMicrosecond);

void BM_UnchangedFlush80x50(benchmark::State& state) {
  setenv("TERM", "xterm-256color", 1);
  PtyTerminal pty(kCols, kRows);
  platform::TerminalScreen screen(pty.Slave());
  FillScreen(screen, 'A', 0x70);
  screen.Flush();
  for (auto _ : state) {
    FillScreen(screen, 'A', 0x70);
    screen.Flush();
  }
}
BENCHMARK(BM_UnchangedFlush80x50)->Unit(benchmark::kMicrosecond);

}  // namespace
