// The start-up reload of the scroll-back from a 300 MB log: reading only the
// end of the log that the 65000-byte scroll-back can hold, against the peer
// of handing it every line of the file, in the same run. The log is the
// exchange-like stream (exchange_stream.h) over and over, with CR LF line ends.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "bench/big_log.h"
#include "logging/log_reader.h"
#include "platform/fake/fake_clock.h"
#include "terminal/term_device.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLogBytes = 300ull * 1024 * 1024;

// The 300 MB log, written once for both benchmarks and removed at exit.
const bench::TBigLog& SharedLog() {
  static const bench::TBigLog log(kLogBytes);
  return log;
}

template <bool Tail>
void Reload(benchmark::State& state) {
  const std::string& path = SharedLog().Path();
  if (path.empty()) {
    state.SkipWithError("no temporary directory");
    return;
  }
  platform::FakeClock clock;
  platform::FakeWaiter waiter(clock);
  int held = 0;
  for (auto _ : state) {
    TTermDevice device(TRect(0, 0, 78, 47), nullptr, nullptr, clock, waiter);
    auto add = [&device](const std::string& line) { device.AddLine(line); };
    bool ok = Tail ? ReadLogTail(path, TTermDevice::kBufSize, add) : ReadLogLines(path, add);
    if (!ok) state.SkipWithError("the log cannot be read");
    device.ShowEnd();
    held = device.Limit.y;
  }
  state.counters["held_lines"] = held;
  state.counters["log_MB"] = static_cast<double>(fs::file_size(path)) / (1024 * 1024);
}

void BM_ReloadLogTail(benchmark::State& state) { Reload<true>(state); }
void BM_ReloadLogFull(benchmark::State& state) { Reload<false>(state); }
BENCHMARK(BM_ReloadLogTail)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReloadLogFull)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
