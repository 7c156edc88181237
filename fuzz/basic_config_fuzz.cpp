// Any basic-build KORVELT.CFG through its loader: the record it gives, and
// the shared settings made from it, must store and load back unchanged.
#include <cstdint>
#include <cstdlib>

#include "basic/basic_config_file.h"
#include "core/config_file.h"
#include "fuzz/program_file_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TBasicConfigRec rec;
  TConfigRec config;
  LoadProgramFile(kConfigFileName, data, size, [&] { LoadBasicConfig(rec, config); });
  const BasicConfigBytes stored = EncodeBasicConfig(rec);
  if (EncodeBasicConfig(DecodeBasicConfig(stored)) != stored) std::abort();
  TBasicConfigRec back = rec;
  BasicFromConfig(config, back);
  TConfigRec again;
  BasicToConfig(back, again);
  if (again != config) std::abort();
  return 0;
}
