// Throughput of the scroll-back device's receive step on the exchange-like
// stream (exchange_stream.h) with the log on: a real file in a temporary
// directory, flushed after every line, and the 65000-byte scroll-back. The
// stream arrives in the ring's runs, as TakeReceived hands them on. After the
// run every line of the stream must be in the log.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/exchange_stream.h"
#include "core/program_state.h"
#include "logging/log_file.h"
#include "platform/fake/fake_clock.h"
#include "serial/rx_ring.h"
#include "terminal/term_device.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kRun = serial::RxRing::kSize / 4;

std::int64_t CountLines(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n');
}

void BM_ReceiveWithLog(benchmark::State& state) {
  const std::string& stream = bench::SharedExchangeStream();
  std::string pattern = (fs::temp_directory_path() / "korvelt-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("no temporary directory");
    return;
  }
  const fs::path log = fs::path(pattern) / "BENCH.LOG";
  ResetProgramState();
  // Wide enough that no line of the stream is broken: each is one log line.
  Config.TermColumns = 160;
  Config.LogMode = kLogModeFile;
  Config.LogName.Assign(log.string());
  platform::FakeClock clock;
  platform::FakeWaiter waiter(clock);
  std::int64_t runs = 0;
  for (auto _ : state) {
    TTermDevice device(TRect(0, 0, 80, 24), nullptr, nullptr, clock, waiter);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(stream.data());
    for (std::size_t done = 0; done < stream.size(); done += kRun)
      device.ReceiveBytes(bytes + done, std::min(kRun, stream.size() - done));
    ++runs;
  }
  // One log line per line feed of the stream, in every run.
  const std::int64_t expected = runs * std::count(stream.begin(), stream.end(), '\n');
  const std::int64_t logged = CountLines(log);
  fs::remove_all(pattern);
  state.counters["logged_lines"] = static_cast<double>(logged);
  if (logged != expected)
    state.SkipWithError(
        ("the log holds " + std::to_string(logged) + " lines, not " + std::to_string(expected))
            .c_str());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_ReceiveWithLog)->Unit(benchmark::kMillisecond);

}  // namespace
