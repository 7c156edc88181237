// Arbitrary bytes as FMM.IDX and SSM.IDX (the same file for both): every
// line formatted by FormatIdLine keeps its ID after one blank, ends in "xx",
// has its code column at 32 or later and never grows by more than its
// fixed parts; the searches by ID and by text give such lines only.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/program_file_input.h"
#include "reference/fmm_ssm_lookup.h"
#include "reference/format_id_line.h"
#include "reference/text_lines.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckFormatted(std::string_view line, const std::string& result) {
  const std::string id(line.substr(0, 5));
  Check(result.compare(0, 1 + id.size(), " " + id) == 0);
  Check(result.size() >= 34 && result.compare(result.size() - 2, 2, "xx") == 0);
  // A blank, two blanks after the ID, the code of six and "xx" around the
  // characters of the line itself, padded to 32 before the code.
  Check(result.size() <= std::max<std::size_t>(32, 3 + line.size()) + 8);
}

void CheckResults(const std::vector<std::string>& results, std::size_t prefix) {
  for (const std::string& r : results) {
    Check(r.size() >= prefix + 34);
    Check(r.compare(0, 3, "FFM") == 0 || r.compare(0, 3, "SSM") == 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view whole(reinterpret_cast<const char*>(data), size);
  CheckFormatted(whole, FormatIdLine(whole));
  LoadProgramFile("FMM.IDX", data, size, [&] {
    TTextLines fmm("FMM.IDX"), ssm("FMM.IDX");
    Check(fmm.IsOpen() && ssm.IsOpen());
    std::string line;
    std::vector<std::string> lines;
    while (fmm.Next(line)) {
      CheckFormatted(line, FormatIdLine(line));
      lines.push_back(line);
    }
    std::string id = lines.empty() ? std::string("00000") : lines.front().substr(0, 5);
    std::vector<std::string> byId = FmmSsmById(fmm, ssm, id);
    CheckResults(byId, 3);
    Check(byId.size() <= 2 * lines.size());
    std::string name = lines.empty() ? std::string("$") : lines.back().substr(0, 4);
    if (!name.empty()) CheckResults(FmmSsmByName(fmm, ssm, name), 4);
  });
  return 0;
}
