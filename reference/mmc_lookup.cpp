/*
 * Finds commands in MMC.IDX by number or by part of the mnemonic and shows their layout. The
 * dialog fills MmcInput; MmcSearch opens the index and, when both fields are filled, searches by
 * ID first and then by name. Both searches share one reader, so each pass over the index starts
 * with a rewind. A list entry leads back to its record through the number at its end.
 */
#include "reference/mmc_lookup.h"

#include "core/string_helpers.h"
#include "reference/lookup_memory.h"
#include "reference/mmc_layout.h"
#include "reference/reference_dirs.h"
#include "tv/message_box.h"

TLookupInput MmcInput;

namespace {

constexpr int kMaxMatches = 3000;
constexpr std::uint8_t kMmcHistory = 104, kMmcNameLength = 26, kMmcListWidth = 30;

void ErrorLines(const std::string& lines) { MessageBox(lines, mfError | mfOKButton); }

// The length and digit tests come before std::stoul, which therefore cannot throw. "00123" gives
// 123; "70000" passes them and is refused by the range test.
std::optional<std::uint16_t> RefNumberOf(const std::string& digits) {
  if (digits.empty() || digits.size() > 5 ||
      digits.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  unsigned long n = std::stoul(digits);
  if (n > 0xFFFF) return std::nullopt;
  return static_cast<std::uint16_t>(n);
}

void SearchById(TMmcIndexFile& index, const std::string& id, const std::string& dir) {
  if (auto rec = FindMmcById(index, id))
    ShowMmcData(*rec, dir);
  else
    ErrorLines(CentredLines({"MMC-ID " + id + " not found"}));
}

void SearchByName(TMmcIndexFile& index, const std::string& name, const std::string& dir) {
  TStringCollection matches(kMaxMatches, 0, false);
  if (!CollectMmcMatches(index, name, matches)) ShowMatchesCut();
  if (matches.Count() == 0) {
    ErrorLines(CentredLines({"MMC-Command", name, "not found"}));
    return;
  }
  std::string title = std::to_string(matches.Count()) + " MMC-Commands with " + name;
  std::optional<std::string> choice = ChooseFromMatches(matches, kMmcListWidth, title);
  if (!choice) return;
  // The number follows the 26 characters of the mnemonic, as MmcMatchEntry builds it; the two must
  // change together. The std::min keeps substr from throwing on a shorter entry.
  std::string number = choice->substr(std::min<std::size_t>(choice->size(), 26), 5);
  if (auto rec = FindMmcById(index, number)) ShowMmcData(*rec, dir);
}

}  // namespace

std::optional<TMmcIndexRec> FindMmcById(TMmcIndexFile& index, const std::string& id) {
  std::optional<std::uint16_t> number = RefNumberOf(id);
  if (!number) return std::nullopt;
  index.Rewind();
  TMmcIndexRec rec;
  // Where a number occurs twice, the first record in the file wins.
  while (index.Next(rec))
    if (rec.RefNumber == *number) return rec;
  return std::nullopt;
}

std::string MmcMatchEntry(const TMmcIndexRec& rec) {
  std::string entry = rec.Mnemonic.Str();
  PadRight(entry, TMmcIndexRec::kMnemonicSize, ' ');
  std::string number = std::to_string(rec.RefNumber);
  PadLeft(number, 5, '0');
  return entry + number;
}

bool CollectMmcMatches(TMmcIndexFile& index, const std::string& name, TStringCollection& matches) {
  index.Rewind();
  // Matched in place: only the matches are decoded.
  while (const std::uint8_t* bytes = index.NextBytes()) {
    // Records with a stored length above 26 are left out of the list, though FindMmcById still
    // finds them.
    if (TMmcIndexRec::StoredLength(bytes) > TMmcIndexRec::kMnemonicSize ||
        TMmcIndexRec::StoredMnemonic(bytes).find(name) == std::string_view::npos)
      continue;
    // Asked only when another match is waiting, so false means that at least this one was left
    // out.
    if (MatchListFull(matches.Count(), kMaxMatches)) return false;
    matches.Insert(MmcMatchEntry(TMmcIndexRec::Decode(bytes)));
  }
  return true;
}

TLookupResult MmcSearch(const TLookupInput& input, const std::string& dir) {
  if (input.Name.empty() && input.Id.empty()) return TLookupResult::Done;
  TMmcIndexFile index(dir + "MMC.IDX");
  if (!index.IsOpen()) return TLookupResult::NoData;
  if (!input.Id.empty()) SearchById(index, input.Id, dir);
  if (!input.Name.empty()) SearchByName(index, input.Name, dir);
  return TLookupResult::Done;
}

TLookupResult RunMmcLookup() {
  // Only the name carries over from the last look-up.
  MmcInput.Id.clear();
  if (!RunLookupDialog(kMmcHistory, kMmcNameLength, "MMC-Info", MmcInput))
    return TLookupResult::Done;
  return MmcSearch(MmcInput, ZentrixSubdir("MMC"));
}
