/*
 * Converts directory entries to list records, and dates to and from the packed DOS form, limiting
 * values to what the narrower fields hold.
 */
#include "tv/search_rec.h"

#include <algorithm>
#include <limits>

#include "platform/directory.h"

namespace {

std::uint32_t Field(int value, int lo, int hi) {
  return static_cast<std::uint32_t>(std::clamp(value, lo, hi));
}

}  // namespace

std::uint32_t PackTime(const TDateTime& t) {
  // 15 March 2000 gives 20 << 9 | 3 << 5 | 15 = 286Fh.
  std::uint32_t date =
      (Field(t.Year, 1980, 2107) - 1980) << 9 | Field(t.Month, 1, 12) << 5 | Field(t.Day, 1, 31);
  // Halving drops odd seconds: 59 is stored as 29 and unpacks as 58.
  std::uint32_t time =
      Field(t.Hour, 0, 23) << 11 | Field(t.Min, 0, 59) << 5 | Field(t.Sec, 0, 59) / 2;
  return date << 16 | time;
}

// Fields are not checked here: a month of 0 comes out as 0.
TDateTime UnpackTime(std::uint32_t packed) {
  std::uint32_t date = packed >> 16, time = packed & 0xFFFF;
  return {static_cast<int>(1980 + (date >> 9)), static_cast<int>(date >> 5 & 0x0F),
          static_cast<int>(date & 0x1F),        static_cast<int>(time >> 11),
          static_cast<int>(time >> 5 & 0x3F),   static_cast<int>((time & 0x1F) * 2)};
}

TSearchRec SearchRecOf(const platform::DirEntry& entry) {
  TSearchRec r;
  r.Attr = entry.isDirectory ? faDirectory : faArchive;
  const platform::LocalDateTime& m = entry.modified;
  r.Time = PackTime({m.year, m.month, m.day, m.hour, m.minute, m.second});
  // Limited while still 64 bits wide; a plain cast would turn a 4 GiB file into size 0.
  r.Size = static_cast<std::uint32_t>(
      std::min<std::uint64_t>(entry.size, std::numeric_limits<std::uint32_t>::max()));
  r.Name = entry.name;
  return r;
}
