// The MMC name search over an index of 60,000 commands (the sample data of
// the companion tool's format): a name that one command in forty holds, and
// a broad one that fills the match list to its 3000 entries. Each must answer
// well under the 20 ms an operator notices.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "reference/mmc_lookup.h"
#include "tools/zentrix_data/sample_data.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCommands = 60000;

// The sample data directory with 60,000 commands, written once.
class TBigIndex {
 public:
  TBigIndex() {
    std::string pattern = (fs::temp_directory_path() / "korvelt-mmc-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    dir_ = pattern;
    std::string error;
    if (WriteSampleData(dir_, TSampleOptions{kCommands}, error)) index_ = dir_ + "/MMC/MMC.IDX";
  }
  ~TBigIndex() {
    std::error_code ignored;
    if (!dir_.empty()) fs::remove_all(dir_, ignored);
  }
  const std::string& Index() const { return index_; }

 private:
  std::string dir_, index_;
};

const TBigIndex& SharedIndex() {
  static const TBigIndex index;
  return index;
}

void NameSearch(benchmark::State& state, const std::string& name) {
  if (SharedIndex().Index().empty()) {
    state.SkipWithError("the sample data cannot be written");
    return;
  }
  int found = 0;
  for (auto _ : state) {
    TMmcIndexFile index(SharedIndex().Index());
    TStringCollection matches(3000, 0, false);
    CollectMmcMatches(index, name, matches);
    found = matches.Count();
  }
  state.counters["matches"] = found;
  state.counters["commands"] =
      static_cast<double>(fs::file_size(SharedIndex().Index()) / TMmcIndexRec::kSize);
}

void BM_MmcNameSearchFew(benchmark::State& state) { NameSearch(state, "TRUNK-GRP"); }
void BM_MmcNameSearchBroad(benchmark::State& state) { NameSearch(state, "DISPLAY"); }

BENCHMARK(BM_MmcNameSearchFew)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MmcNameSearchBroad)->Unit(benchmark::kMillisecond);

}  // namespace
