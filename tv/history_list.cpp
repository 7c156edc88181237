/*
 * Lookups, removals and loading go through WalkEntries, which steps over the packed entries by
 * their length bytes; adding and storing handle the bytes directly. HistoryAdd first removes an
 * equal text, then drops entries from the tail until the new one fits, and inserts it behind the
 * leading zero byte. An entry's offsets and text view hold only until the buffer changes.
 */
#include "tv/history_list.h"

#include <algorithm>
#include <string_view>

namespace {

struct History {
  // Holds at least the leading zero byte and at most size bytes.
  std::vector<std::uint8_t> used{0};  // the buffer's bytes in use
  std::size_t size = kDefaultHistorySize;
};

History& Hist() {
  static History h;
  return h;
}

struct Entry {
  std::size_t at;    // offset of the entry's mark byte
  std::size_t next;  // offset after the entry
  std::uint8_t id;
  std::string_view text;
};

// Visits the entries of a buffer from the newest on and stops at the end or
// at the first damaged entry; visit returns true to stop early. Returns the
// offset where the walk ended.
template <class F>
std::size_t WalkEntries(std::span<const std::uint8_t> buffer, F visit) {
  std::size_t at = 1;
  // The header must fit before its bytes are read; a buffer of one byte ends the walk at once.
  while (at + kEntryHeader <= buffer.size() && buffer[at + kEntryMark] == 0) {
    std::size_t next = at + kEntryHeader + buffer[at + kEntryLength];
    if (next > buffer.size()) break;
    Entry e{at, next, buffer[at + kEntryId],
            std::string_view(reinterpret_cast<const char*>(buffer.data() + at + kEntryText),
                             next - at - kEntryText)};
    if (visit(e)) return at;
    at = next;
  }
  // After a walk that visit did not stop, this equals the buffer size only if no damage was met.
  return at;
}

void EraseEntry(std::vector<std::uint8_t>& used, std::size_t at, std::size_t next) {
  used.erase(used.begin() + static_cast<std::ptrdiff_t>(at),
             used.begin() + static_cast<std::ptrdiff_t>(next));
}

void RemoveText(std::uint8_t id, std::string_view text) {
  auto& used = Hist().used;
  bool removed = true;
  while (removed) {
    removed = false;
    WalkEntries(used, [&](const Entry& e) {
      if (e.id != id || e.text != text) return false;
      EraseEntry(used, e.at, e.next);
      removed = true;
      // Stops at once, since erasing has moved the bytes that the walk and e.text refer to; the
      // outer loop starts afresh.
      return true;
    });
  }
}

void DropOldest() {
  auto& used = Hist().used;
  std::size_t last = used.size();
  WalkEntries(used, [&last](const Entry& e) {
    // Overwritten at each visit, so it ends as the offset of the oldest entry.
    last = e.at;
    return false;
  });
  used.resize(std::max<std::size_t>(1, last));
}

}  // namespace

std::size_t HistoryBufferSize() { return Hist().size; }

void SetHistorySize(std::size_t size) {
  // The upper limit is what the two length bytes of StoreHistory can hold.
  Hist().size = std::clamp<std::size_t>(size, 1, 0xFFFF);
  ClearHistory();
}

void ClearHistory() { Hist().used.assign(1, 0); }

void HistoryAdd(std::uint8_t id, const std::string& text) {
  std::string_view t = std::string_view(text).substr(0, 255);
  // Without the size test the loop below could run forever, as DropOldest keeps at least one byte.
  // With a size of 10, a buffer holding "X" uses 5 bytes; "ABC" needs 6 more, so "X" is dropped.
  if (t.empty() || 1 + kEntryHeader + t.size() > Hist().size) return;
  RemoveText(id, t);
  auto& used = Hist().used;
  while (used.size() + kEntryHeader + t.size() > Hist().size) DropOldest();
  std::vector<std::uint8_t> entry{0, id, static_cast<std::uint8_t>(t.size())};
  entry.insert(entry.end(), t.begin(), t.end());
  used.insert(used.begin() + 1, entry.begin(), entry.end());
}

int HistoryCount(std::uint8_t id) {
  int n = 0;
  WalkEntries(Hist().used, [&](const Entry& e) {
    n += e.id == id;
    return false;
  });
  return n;
}

std::string HistoryStr(std::uint8_t id, int index) {
  std::string found;
  WalkEntries(Hist().used, [&](const Entry& e) {
    // index counts down on matching entries only; a negative one finds nothing.
    if (e.id != id || index-- != 0) return false;
    found = e.text;
    return true;
  });
  return found;
}

std::vector<std::uint8_t> StoreHistory() {
  const auto& used = Hist().used;
  std::vector<std::uint8_t> out(2 + used.size());
  out[0] = static_cast<std::uint8_t>(used.size() & 0xFF);
  out[1] = static_cast<std::uint8_t>(used.size() >> 8);
  std::copy(used.begin(), used.end(), out.begin() + 2);
  return out;
}

bool LoadHistory(std::span<const std::uint8_t> bytes) {
  ClearHistory();
  if (bytes.size() < 2) return false;
  std::size_t n = bytes[0] | static_cast<std::size_t>(bytes[1]) << 8;
  std::size_t length = std::min({n, Hist().size, bytes.size() - 2});
  if (length == 0) return n == 0;
  std::span<const std::uint8_t> buffer = bytes.subspan(2, length);
  auto& used = Hist().used;
  std::size_t end = WalkEntries(buffer, [&used](const Entry& e) {
    // Empty texts are left out without making the result false.
    if (!e.text.empty()) {
      used.insert(used.end(), {0, e.id, static_cast<std::uint8_t>(e.text.size())});
      used.insert(used.end(), e.text.begin(), e.text.end());
    }
    return false;
  });
  return length == n && buffer[0] == 0 && end == length;
}
