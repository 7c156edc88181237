// Arbitrary bytes as the MMC command files: the first two bytes (little-
// endian, taken modulo the rest's size plus one) give the length of MMC.IDX,
// the bytes after it are MMC.IDX and the remainder is MMC.DAT. Every index
// record must be found again by its number, every match entry must be the
// padded mnemonic and five digits, and every layout must stay within the
// columns its lines are built of, whatever the length bytes and DataRecord
// numbers say.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/program_file_input.h"
#include "reference/mmc_files.h"
#include "reference/mmc_layout.h"
#include "reference/mmc_lookup.h"

namespace {

// Layouts written per input: enough to reach the rare records, few enough
// that a large index stays quick.
constexpr int kLayoutsPerInput = 32;
// The longest line a layout has: 17 characters of parameter and argument,
// values of 3 + 16 characters added while the line is shorter than 65.
constexpr std::size_t kLongestLayoutLine = 64 + 19;

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckLayout(const TMmcIndexRec& rec, std::size_t datRecords) {
  std::vector<std::string> lines;
  Check(MmcLayoutLines(rec, "MMC.DAT", lines));
  // Six header lines (none when the command does not begin with its "#"
  // record), then at most one line per value or parameter record.
  Check(lines.size() <= 6 + datRecords);
  for (const std::string& line : lines) Check(line.size() <= kLongestLayoutLine);
}

void Run(std::size_t datRecords) {
  TMmcIndexFile index("MMC.IDX");
  Check(index.IsOpen());
  std::vector<TMmcIndexRec> records;
  TMmcIndexRec rec;
  while (index.Next(rec)) records.push_back(rec);
  for (std::size_t i = 0; i < records.size() && i < kLayoutsPerInput; ++i) {
    const TMmcIndexRec& r = records[i];
    Check(r.Mnemonic.Length() <= TMmcIndexRec::kMnemonicSize);
    std::optional<TMmcIndexRec> found = FindMmcById(index, std::to_string(r.RefNumber));
    Check(found.has_value() && found->RefNumber == r.RefNumber);
    CheckLayout(r, datRecords);
  }
  TStringCollection matches(3000, 0, false);
  std::string name =
      records.empty() ? std::string("-") : records.front().Mnemonic.Str().substr(0, 3);
  CollectMmcMatches(index, name, matches);
  for (int i = 0; i < matches.Count(); ++i) {
    const std::string& entry = matches.At(i);
    Check(entry.size() == TMmcIndexRec::kMnemonicSize + 5);
    Check(entry.find_first_not_of("0123456789", TMmcIndexRec::kMnemonicSize) == std::string::npos);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t rest = size - 2;
  const std::size_t idxSize = (std::size_t{data[0]} | std::size_t{data[1]} << 8) % (rest + 1);
  const std::uint8_t* idx = data + 2;
  const std::uint8_t* dat = idx + idxSize;
  const std::size_t datSize = rest - idxSize;
  LoadProgramFile("MMC.IDX", idx, idxSize, [&] {
    std::ofstream("MMC.DAT", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(dat), static_cast<std::streamsize>(datSize));
    Run(datSize / TMmcDataRec::kSize);
  });
  return 0;
}
