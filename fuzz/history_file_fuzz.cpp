// Any KORVELT.HIS through the loader: whatever it keeps of a damaged file
// must be stored as an intact history that loads back to the same bytes.
#include <cstdint>
#include <cstdlib>

#include "core/history_file.h"
#include "fuzz/program_file_input.h"
#include "tv/history_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LoadProgramFile(kHistoryFileName, data, size, [] { LoadHistoryFile(); });
  const std::vector<std::uint8_t> stored = StoreHistory();
  if (!LoadHistory(stored) || StoreHistory() != stored) std::abort();
  return 0;
}
