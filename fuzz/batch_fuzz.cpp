// Arbitrary bytes as a batch file run to its end: every line read, control
// lines carried out (CALLs of any name, nested to the limit), the exchange
// always ready and every WAIT cut short. The state must stay in range and
// the batch must end.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "batch/batch_interpreter.h"
#include "core/batch_state.h"
#include "core/program_state.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void NoBox(const std::string&) {}

const std::string& FileName() {
  static const std::string name = [] {
    char dir[] = "/tmp/korvelt-batch-fuzz-XXXXXX";
    Check(mkdtemp(dir) != nullptr);
    return std::string(dir) + "/FUZZ.MML";
  }();
  return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ofstream(FileName(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  ResetProgramState();
  ResetBatchState();
  BatchErrorBox = NoBox;
  Config.LinkMode = size > 0 ? data[0] % 3 : 0;
  BatchOpen(FileName());
  platform::TimeOfDay noon{12, 0, 0, 0};
  for (std::size_t steps = 0; BatchState != kBatchIdle; ++steps) {
    Check(steps < 20 * size + 100);
    if (BatchState == kBatchPaused) BatchState = kBatchRunning;
    BatchReady = true;
    WaitEnd = 0;
    BatchStep(noon);
    Check(BatchLevel <= kBatchLevelMax);
    Check(BatchLine.size() <= TBatchFile::kLineMax);
    Check(WaitEnd >= 0 && WaitEnd < 86400);
    for (const auto& prompt : Prompts) Check(prompt.Length() <= 40);
  }
  return 0;
}
