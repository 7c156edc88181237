/*
 * Looks up relations in RID.CFG and shows the data file of the one found or chosen. RelationSearch
 * opens RID.CFG once; the ID search and then the name search each rewind it and decode its lines
 * as they are read. Characters 3 to 10 of a line name the data file, which is not decoded here:
 * ShowFile gets RelationShift for that.
 */
#include "reference/relation_lookup.h"

#include "core/string_helpers.h"
#include "reference/lookup_memory.h"
#include "reference/reference_dirs.h"
#include "reference/relation_code.h"
#include "reference/show_file.h"
#include "reference/text_lines.h"
#include "tv/message_box.h"

TLookupInput RelationInput;

namespace {

constexpr int kMaxMatches = 2000;
constexpr std::uint8_t kRelationHistory = 102, kRelationNameLength = 10, kRelationListWidth = 18;
constexpr char kTitle[] = "Relation Information for\r\x03";

// Characters from..to (1-based) of s, as far as s reaches.
std::string Part(const std::string& s, std::size_t from, std::size_t to) {
  return from >= 1 && from <= s.size() ? s.substr(from - 1, to - from + 1) : std::string();
}

void ShowRelation(const std::string& dir, const std::string& name, const std::string& title) {
  std::optional<std::string> file = RelationDataFile(dir, name);
  ShowFile(title, file.value_or(std::string()), RelationShift);
}

void SearchById(TTextLines& rid, const std::string& id, const std::string& dir) {
  std::string padded = id;
  // "42" is sought as "00042"; unpadded it would also be found inside "10042".
  PadLeft(padded, 5, '0');
  if (std::optional<std::string> name = FindRelationById(rid, padded))
    ShowRelation(dir, *name, kTitle + ("R_" + *name) + "   " + padded);
  else
    MessageBox(CentredLines({"Relation-ID " + padded + " not found"}), mfError | mfOKButton);
}

void SearchByName(TTextLines& rid, const std::string& name, const std::string& dir) {
  TStringCollection matches(kMaxMatches, 0, false);
  if (!CollectRelationMatches(rid, name, matches)) ShowMatchesCut();
  if (matches.Count() == 0) matches.Insert(name);
  std::string title = std::to_string(matches.Count()) + " Relations with " + name;
  std::optional<std::string> choice = ChooseFromMatches(matches, kRelationListWidth, title);
  if (!choice) return;
  // The entry's first two characters are dropped. The next eight, the same ones FindRelationById
  // returns, name the file; up to 25 go into the title.
  std::string s = Part(*choice, 3, 27);
  ShowRelation(dir, s.substr(0, 8), kTitle + ("R_" + s));
}

}  // namespace

std::optional<std::string> FindRelationById(TTextLines& rid, const std::string& paddedId) {
  rid.Rewind();
  std::string line;
  while (rid.Next(line)) {
    DecodeRelationText(line);
    // A shorter line could not give a full eight-character name, so it is passed over even if it
    // holds the ID.
    if (line.size() >= 10 && line.find(paddedId) != std::string::npos) return Part(line, 3, 10);
  }
  return std::nullopt;
}

bool CollectRelationMatches(TTextLines& rid, const std::string& name, TStringCollection& matches) {
  rid.Rewind();
  std::string line;
  while (rid.Next(line)) {
    DecodeRelationText(line);
    if (line.find(name) == std::string::npos) continue;
    // Checked only for a line that matches, so other lines after a full list do not count as a
    // cut.
    if (MatchListFull(matches.Count(), kMaxMatches)) return false;
    // Done after the comparison, so a name typed with "|" still matches.
    if (std::size_t bar = line.find('|'); bar != std::string::npos) line[bar] = ' ';
    matches.Insert(line);
  }
  return true;
}

std::optional<std::string> RelationDataFile(const std::string& dir, const std::string& name) {
  // A zero byte would end the path early in the system call and lose the ".dat".
  if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos)
    return std::nullopt;
  return dir + name + ".dat";
}

TLookupResult RelationSearch(const TLookupInput& input, const std::string& dir) {
  if (input.Name.empty() && input.Id.empty()) return TLookupResult::Done;
  TTextLines rid(dir + "RID.CFG");
  // NoData stands for a missing RID.CFG only; trouble with a relation's data file is left to
  // ShowFile.
  if (!rid.IsOpen()) return TLookupResult::NoData;
  if (!input.Id.empty()) SearchById(rid, input.Id, dir);
  if (!input.Name.empty()) SearchByName(rid, input.Name, dir);
  return TLookupResult::Done;
}

TLookupResult RunRelationLookup() {
  RelationInput.Id.clear();
  if (!RunLookupDialog(kRelationHistory, kRelationNameLength, "Relation Info", RelationInput))
    return TLookupResult::Done;
  return RelationSearch(RelationInput, ZentrixSubdir("REL"));
}
