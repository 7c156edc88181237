// The program-wide input history: one byte buffer that holds the recent texts
// of every history list (by list number), newest first, in the same form as
// it is stored in a file.
//
// Stored form, one table for the reader and the writer:
//   offset 0, 2 bytes  N, little-endian: the number of buffer bytes that follow
//                      (at most the buffer size)
//   offset 2, N bytes  the buffer
// Buffer: one zero byte, then the entries from the newest to the oldest, each
//   +0  zero byte
//   +1  history list number
//   +2  text length L (0..255)
//   +3  L text bytes (CP437)
// Example: "X" added to list 2, then "AB" to list 1, stores as
//   0A 00  00  00 01 02 41 42  00 02 01 58
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

constexpr std::size_t kDefaultHistorySize = 1024;
// Offsets within an entry, and its size without the text.
constexpr std::size_t kEntryMark = 0, kEntryId = 1, kEntryLength = 2, kEntryText = 3;
constexpr std::size_t kEntryHeader = 3;

// The buffer size in bytes (the stored N never exceeds it).
std::size_t HistoryBufferSize();
// Sets the buffer size (1..65535) and empties every list.
void SetHistorySize(std::size_t size);
// Empties every list.
void ClearHistory();

// Puts text at the front of list id. An empty text is not stored; a text
// longer than 255 bytes is cut to 255; a text already in the list moves to
// the front; the oldest entries of all lists are dropped until it fits. A
// text too long for the whole buffer is not stored.
void HistoryAdd(std::uint8_t id, const std::string& text);
// The number of texts in list id.
int HistoryCount(std::uint8_t id);
// Text index of list id, 0 the newest; empty when there is none.
std::string HistoryStr(std::uint8_t id, int index);

// The stored form of the buffer.
std::vector<std::uint8_t> StoreHistory();
// Replaces the history by a stored form. Damaged input is survived: N beyond
// the buffer size or beyond the bytes given is clamped, and the entries from
// the first damaged one (wrong mark byte, text running past the end) on are
// dropped. True when the input was intact and kept whole.
bool LoadHistory(std::span<const std::uint8_t> bytes);
