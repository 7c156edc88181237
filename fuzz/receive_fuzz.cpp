// Arbitrary bytes through the scroll-back device's receive step, with
// sequence tables taken from the input (fuzz_input.h). Flags bit 1 turns the
// filter off; bit 2 takes the width byte itself as TermColumns (odd values,
// 0 and 255 included), else it picks 80, 132 or 160. The height byte sets the
// size of the pieces the stream arrives in; flags bit 3 sends the stream
// again and again until more than the 65000-byte buffer went in, so that old
// lines are dropped. The buffer must stay consistent:
// positions inside it, its line count matching the line feeds it holds, the
// current line at most 255 bytes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/batch_state.h"
#include "core/program_state.h"
#include "core/saver_state.h"
#include "fuzz/fuzz_input.h"
#include "platform/fake/fake_clock.h"
#include "terminal/term_device.h"

namespace {

constexpr std::uint8_t kColumnChoices[] = {80, 132, 160};
constexpr std::size_t kFlood = TTermDevice::kBufSize + 5000;

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckBuffer(const TTermDevice& device) {
  Check(device.QueFront >= 0 && device.QueFront < device.BufSize);
  Check(device.QueBack >= 0 && device.QueBack < device.BufSize);
  Check(device.CurLine.size() <= TTermDevice::kMaxLine);
  int lines = 1;
  for (int pos = device.QueBack; pos != device.QueFront; device.BufInc(pos))
    if (device.Buffer[static_cast<std::size_t>(pos)] == '\n') ++lines;
  Check(lines == device.Limit.y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ResetProgramState();
  ResetBatchState();
  SaverState = 0;
  const TFuzzInput input = TakeFuzzInput(data, size);
  FilterOn = (input.Flags & 2) == 0;
  Config.TermColumns = (input.Flags & 4) != 0
                           ? static_cast<std::uint8_t>(input.Width)
                           : kColumnChoices[input.Width % std::size(kColumnChoices)];
  static platform::FakeClock clock;
  static platform::FakeWaiter waiter(clock);
  TTermDevice device(TRect(0, 0, 80, 10), nullptr, nullptr, clock, waiter);
  const std::size_t piece = 1 + static_cast<std::size_t>(input.Height) * 16;
  const std::size_t total =
      (input.Flags & 8) != 0 && !input.Stream.empty() ? kFlood : input.Stream.size();
  for (std::size_t sent = 0; sent < total;) {
    const std::string_view bytes = input.Stream.substr(sent % input.Stream.size(), piece);
    device.ReceiveBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    sent += bytes.size();
  }
  CheckBuffer(device);
  return 0;
}
