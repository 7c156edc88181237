/*
 * RunFmmSsmLookup fills FmmSsmInput from the dialog and hands it to FmmSsmSearch, which opens both
 * index files and searches by ID, then by name, for whichever was given. Both searches go through
 * Collect, FMM lines before SSM lines, and Show passes the result to the viewer by way of
 * kLookupResultFile.
 */
#include "reference/fmm_ssm_lookup.h"

#include <unistd.h>

#include <functional>

#include "core/string_helpers.h"
#include "reference/format_id_line.h"
#include "reference/mmc_layout.h"
#include "reference/reference_dirs.h"
#include "reference/show_file.h"
#include "reference/text_lines.h"

TLookupInput FmmSsmInput;

namespace {

constexpr std::uint8_t kFmmSsmHistory = 106, kFmmSsmNameLength = 26;

// The formatted lines of index that pass match, each after prefix.
void Collect(TTextLines& index, const std::string& prefix,
             const std::function<bool(const std::string&)>& match, std::vector<std::string>& out) {
  // With both an ID and a name given, the same open file is read twice; the second pass would
  // otherwise start where the first ended.
  index.Rewind();
  std::string line;
  while (index.Next(line))
    if (match(line)) out.push_back(prefix + FormatIdLine(line));
}

void Show(const std::vector<std::string>& lines, const std::string& title) {
  WriteTextLines(kLookupResultFile, lines);
  ShowFile(title, kLookupResultFile, 0);
}

}  // namespace

std::vector<std::string> FmmSsmById(TTextLines& fmm, TTextLines& ssm, const std::string& paddedId) {
  auto match = [&paddedId](const std::string& line) {
    // Only the first five characters are compared, so "00042" finds every line starting with it,
    // whatever follows.
    return line.compare(0, 5, paddedId) == 0 && line.size() >= 5;
  };
  std::vector<std::string> out;
  Collect(fmm, "FFM", match, out);
  Collect(ssm, "SSM", match, out);
  return out;
}

std::vector<std::string> FmmSsmByName(TTextLines& fmm, TTextLines& ssm, const std::string& name) {
  // The text may also match within the ID or the code, and case counts.
  auto match = [&name](const std::string& line) { return line.find(name) != std::string::npos; };
  std::vector<std::string> out;
  Collect(fmm, "FFM ", match, out);
  Collect(ssm, "SSM ", match, out);
  return out;
}

TLookupResult FmmSsmSearch(const TLookupInput& input, const std::string& dir) {
  if (input.Name.empty() && input.Id.empty()) return TLookupResult::Done;
  TTextLines fmm(dir + "FMM.IDX"), ssm(dir + "SSM.IDX");
  if (!fmm.IsOpen() || !ssm.IsOpen()) return TLookupResult::NoData;
  if (!input.Id.empty()) {
    std::string padded = input.Id;
    // "42" becomes "00042", the form in which the index lines begin.
    PadLeft(padded, 5, '0');
    Show(FmmSsmById(fmm, ssm, padded), "FMM/SMM-Info for ID " + padded);
  }
  if (!input.Name.empty())
    Show(FmmSsmByName(fmm, ssm, input.Name), "FMM/SMM-Info for " + input.Name);
  ::unlink(kLookupResultFile);
  return TLookupResult::Done;
}

TLookupResult RunFmmSsmLookup() {
  FmmSsmInput.Id.clear();
  // Leaving the dialog without OK also returns Done; NoData is kept for an index file that cannot
  // be opened.
  if (!RunLookupDialog(kFmmSsmHistory, kFmmSsmNameLength, "FMM/SSM-Info", FmmSsmInput))
    return TLookupResult::Done;
  return FmmSsmSearch(FmmSsmInput, ZentrixSubdir("IDS"));
}
