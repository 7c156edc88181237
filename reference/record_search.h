// Finding a text in the viewer's line records, for its find and search-again
// keys: the search runs from a record onward, a chunk of records at a time,
// and asks between chunks whether to go on.
#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

class TLineRecords;

struct TRecordMatch {
  std::int64_t Line = -1;  // record number, from 0
  int Column = 0;          // position in the line, from 0
};

enum class TSearchOutcome { Found, NotFound, Stopped };

// Searches what in the lines from record from to the end, with the editor's
// efCaseSensitive (otherwise letters match in either case, CP437 accents
// included) and efWholeWordsOnly. keepGoing is asked after each chunk with
// the number of records searched so far; false stops the search.
TSearchOutcome SearchRecords(const TLineRecords& records, std::int64_t from, std::string_view what,
                             std::uint16_t options,
                             const std::function<bool(std::int64_t)>& keepGoing,
                             TRecordMatch& match);
