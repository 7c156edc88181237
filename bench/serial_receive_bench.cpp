// Throughput of the receive path: bytes written to the far end of a
// pseudo-terminal, read by the receiver thread into the ring and taken by a
// consumer through TakeReceived, as the terminal device takes them.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <string>
#include <thread>

#include "platform/fake/pty.h"
#include "platform/fake/test_waiter.h"
#include "platform/system_clock.h"
#include "serial/com_port.h"

namespace {

constexpr std::size_t kBytesPerRound = 8 << 20;

void BM_SerialReceive(benchmark::State& state) {
  platform::Pty pty;
  setenv("KORVELT_COM1", pty.Path.c_str(), 1);
  platform::SystemClock clock;
  platform::TestWaiter waiter;
  serial::TComPort port(clock, waiter);
  if (!port.Open(1, 0x03, false, false)) {
    state.SkipWithError(port.LastError().c_str());
    return;
  }
  std::string data(kBytesPerRound, '\0');
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7 % 251);

  for (auto _ : state) {
    std::thread far([&] { pty.Send(data, 60000); });
    std::size_t taken = 0;
    std::uint32_t sum = 0;
    while (taken < data.size()) {
      std::uint16_t start = 0, count = 0;
      port.TakeReceived(start, count);
      if (count == 0) {
        waiter.Wait(100);
        continue;
      }
      for (std::uint16_t i = 0; i < count; ++i) sum += port.Ring().RxBuffer[start + i];
      taken += count;
    }
    benchmark::DoNotOptimize(sum);
    far.join();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytesPerRound));
  port.Close();
  unsetenv("KORVELT_COM1");
}
BENCHMARK(BM_SerialReceive)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
