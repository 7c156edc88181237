// Arbitrary bytes as RID.CFG and as a relation data file: the searches by ID
// and by name must give names and entries a line can hold and never a data
// file outside the relation directory, and the viewer's copy of the file must
// hold the same decoded lines the look-up reads.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/program_file_input.h"
#include "reference/line_records.h"
#include "reference/relation_code.h"
#include "reference/relation_lookup.h"
#include "reference/text_lines.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

std::vector<std::string> DecodedLines(TTextLines& file) {
  std::vector<std::string> lines;
  file.Rewind();
  std::string line;
  while (file.Next(line)) {
    Check(line.size() <= kTextLineMax);
    DecodeRelationText(line);
    lines.push_back(line);
  }
  return lines;
}

void CheckSearches(TTextLines& rid, const std::vector<std::string>& lines) {
  // The first five digits of the file (or a fixed ID) as the ID searched for.
  std::string id = "10041";
  for (const std::string& l : lines)
    if (std::size_t at = l.find_first_of("0123456789");
        at != std::string::npos && l.size() >= at + 5) {
      id = l.substr(at, 5);
      break;
    }
  if (std::optional<std::string> name = FindRelationById(rid, id)) {
    Check(name->size() == 8);
    std::optional<std::string> file = RelationDataFile("REL/", *name);
    Check(!file || (file->rfind("REL/", 0) == 0 && file->find('/', 4) == std::string::npos));
  }
  TStringCollection matches(2000, 0, false);
  CollectRelationMatches(rid, lines.empty() ? std::string("R_") : lines.front().substr(0, 2),
                         matches);
  Check(matches.Count() <= 2000);
  for (int i = 0; i < matches.Count(); ++i) Check(matches.At(i).size() <= kTextLineMax);
}

void CheckViewerCopy(const std::vector<std::string>& lines) {
  TTextLines source("RID.CFG");
  TLineRecords copy;
  Check(copy.Create("$TXTTMP$.$1", source, RelationShift) == TLineRecords::TResult::Done);
  Check(copy.LineCount == static_cast<std::int64_t>(lines.size()));
  std::vector<unsigned char> rec(kLineRecordSize);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Check(copy.Read(static_cast<std::int64_t>(i), 1, rec.data()) == 1);
    Check(std::string(reinterpret_cast<const char*>(rec.data() + 1), rec[0]) == lines[i]);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LoadProgramFile("RID.CFG", data, size, [] {
    TTextLines rid("RID.CFG");
    Check(rid.IsOpen());
    const std::vector<std::string> lines = DecodedLines(rid);
    CheckSearches(rid, lines);
    CheckViewerCopy(lines);
  });
  std::string plain(reinterpret_cast<const char*>(data), size);
  if (std::optional<std::string> coded = EncodeRelationText(plain)) {
    DecodeRelationText(*coded);
    Check(*coded == plain);
  }
  return 0;
}
