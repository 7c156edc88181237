// Any KORVELT.ANS through the loader: lines of any length, any bytes, any
// line ends, with or without a final line end.
#include <cstdint>

#include "core/ans_tables.h"
#include "fuzz/program_file_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TAnsTables tables;
  LoadProgramFile(kAnsFileName, data, size, [&] { LoadAnsTables(tables); });
  return 0;
}
