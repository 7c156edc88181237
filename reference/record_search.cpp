/*
 * Searches line records for a text by running memmem over whole chunks and checking each hit
 * against the record it falls in. A record is a length byte and then its text, so a raw hit can
 * touch a length byte, lie behind the text or run across two records; such hits are refused and
 * the scan goes on. When case is ignored, the text sought and the chunk in memory are upper-cased
 * through the same table.
 */
#include "reference/record_search.h"

#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "reference/line_records.h"
#include "tv/editor_buffer.h"
#include "tv/editor_search.h"

namespace {

// Chunks hold whole records, so no line is split between two of them and they need no overlap.
constexpr std::int64_t kRecordsPerChunk = 4096;

const std::array<unsigned char, 256>& UpperTable() {
  static const std::array<unsigned char, 256> table = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c)
      t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(UpCase437(static_cast<char>(c)));
    return t;
  }();
  return table;
}

void ToUpper(unsigned char* p, std::size_t n) {
  const auto& t = UpperTable();
  for (std::size_t i = 0; i < n; ++i) p[i] = t[p[i]];
}

// Upper-cases the text of each record, leaving the length bytes.
void RecordsToUpper(unsigned char* chunk, std::int64_t count) {
  for (std::int64_t r = 0; r < count; ++r) {
    unsigned char* rec = chunk + static_cast<std::size_t>(r) * kLineRecordSize;
    // The length byte must keep its value: 97 would be taken for "a" and become 65.
    ToUpper(rec + 1, rec[0]);
  }
}

// The text starts at rec[1], so rec[column] is the character before the match. For "cat" in "the
// cat", column is 4 and rec[4] is the blank; 4 + 3 reaches the length 7, so nothing follows.
bool IsWholeWord(const unsigned char* rec, std::size_t column, std::size_t length) {
  std::size_t len = rec[0];
  bool before = column > 0 && IsWordChar(static_cast<char>(rec[column]));
  bool after = column + length < len && IsWordChar(static_cast<char>(rec[1 + column + length]));
  return !before && !after;
}

// The first match in a chunk of count records at or after byte offset start,
// as a byte offset of the chunk; -1 when there is none. A hit counts only
// inside one line's text.
std::int64_t FindInChunk(const unsigned char* chunk, std::int64_t count, std::string_view what,
                         bool wholeWords) {
  const std::size_t size = static_cast<std::size_t>(count) * kLineRecordSize;
  std::size_t at = 0;
  while (at + what.size() <= size) {
    const void* hit = ::memmem(chunk + at, size - at, what.data(), what.size());
    if (hit == nullptr) return -1;
    auto offset = static_cast<std::size_t>(static_cast<const unsigned char*>(hit) - chunk);
    const unsigned char* rec = chunk + offset / kLineRecordSize * kLineRecordSize;
    std::size_t pos = offset % kLineRecordSize;
    // In a line of 10 characters a 3-character hit at pos 8 ends with the text (7 + 3 = 10); at
    // pos 9 it would run past it.
    if (pos >= 1 && pos - 1 + what.size() <= rec[0] &&
        (!wholeWords || IsWholeWord(rec, pos - 1, what.size())))
      return static_cast<std::int64_t>(offset);
    // Goes on one byte further, not behind the hit, since a good match may overlap a refused one.
    // A line of 97 characters starting with "aa" has the length byte "a": "aa" is refused at 0 and
    // found at 1.
    at = offset + 1;
  }
  return -1;
}

}  // namespace

TSearchOutcome SearchRecords(const TLineRecords& records, std::int64_t from, std::string_view what,
                             std::uint16_t options,
                             const std::function<bool(std::int64_t)>& keepGoing,
                             TRecordMatch& match) {
  if (what.empty() || what.size() >= kLineRecordSize) return TSearchOutcome::NotFound;
  const bool caseSensitive = (options & efCaseSensitive) != 0;
  std::string needle(what);
  if (!caseSensitive) ToUpper(reinterpret_cast<unsigned char*>(needle.data()), needle.size());
  auto chunk = std::make_unique<unsigned char[]>(static_cast<std::size_t>(kRecordsPerChunk) *
                                                 kLineRecordSize);
  std::int64_t searched = 0;
  for (std::int64_t first = std::max<std::int64_t>(from, 0); first < records.LineCount;) {
    std::int64_t got =
        records.Read(first, std::min(kRecordsPerChunk, records.LineCount - first), chunk.get());
    // Without this a read that yields nothing would repeat forever.
    if (got <= 0) break;
    if (!caseSensitive) RecordsToUpper(chunk.get(), got);
    std::int64_t offset = FindInChunk(chunk.get(), got, needle, (options & efWholeWordsOnly) != 0);
    if (offset >= 0) {
      match.Line = first + offset / static_cast<std::int64_t>(kLineRecordSize);
      match.Column = static_cast<int>(offset % static_cast<std::int64_t>(kLineRecordSize)) - 1;
      return TSearchOutcome::Found;
    }
    first += got;
    searched += got;
    // Not asked after the last chunk, so a completed search gives NotFound and not Stopped.
    if (first < records.LineCount && !keepGoing(searched)) return TSearchOutcome::Stopped;
  }
  return TSearchOutcome::NotFound;
}
