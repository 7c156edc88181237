// Arbitrary bytes as the user key file: every key text must hold at most
// 255 characters and no "|", and the menu entries are at most ten.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/program_state.h"
#include "core/user_keys_state.h"
#include "userkeys/user_key_file.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

const std::string& FileName() {
  static const std::string name = [] {
    char dir[] = "/tmp/korvelt-key-fuzz-XXXXXX";
    Check(mkdtemp(dir) != nullptr);
    return std::string(dir) + "/FUZZ.KEY";
  }();
  return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ofstream(FileName(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  Config.KeyFileName.Assign(FileName());
  LoadUserKeys();
  for (const std::string& key : UserKeys) {
    Check(key.size() <= 255);
    Check(key.find('|') == std::string::npos);
  }
  return 0;
}
