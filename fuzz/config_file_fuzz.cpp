// Any KORVELT.CFG through the loader: the record it gives must be one that
// the writer stores and the loader reads back unchanged (every field clamped
// to what its layout can hold on the first read).
#include <cstdint>
#include <cstdlib>

#include "core/config_file.h"
#include "core/config_rec.h"
#include "fuzz/program_file_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TConfigRec config;
  LoadProgramFile(kConfigFileName, data, size, [&] { LoadConfig(config); });
  const ConfigBytes stored = EncodeConfig(config);
  if (EncodeConfig(DecodeConfig(stored)) != stored) std::abort();
  return 0;
}
