/*
 * Fills a temporary log with repeated copies of the shared stream and removes its directory on
 * destruction.
 */
#include "bench/big_log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "bench/exchange_stream.h"

namespace bench {

namespace fs = std::filesystem;

TBigLog::TBigLog(std::uintmax_t bytes) {
  std::string pattern = (fs::temp_directory_path() / "korvelt-bench-XXXXXX").string();
  // On failure both paths stay empty, which the destructor checks before removing anything.
  if (mkdtemp(pattern.data()) == nullptr) return;
  dir_ = pattern;
  path_ = (fs::path(dir_) / "BIG.LOG").string();
  std::string lines;
  for (char c : SharedExchangeStream()) {
    // Dropping each CR first keeps CR LF from becoming CR CR LF.
    if (c == '\r') continue;
    if (c == '\n') lines += '\r';
    lines += c;
  }
  std::ofstream out(path_, std::ios::binary | std::ios::trunc);
  for (std::uintmax_t written = 0; written < bytes; written += lines.size()) out << lines;
}

TBigLog::~TBigLog() {
  std::error_code ignored;
  if (!dir_.empty()) fs::remove_all(dir_, ignored);
}

}  // namespace bench
