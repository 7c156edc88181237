/*
 * Keeps the text in one array with a gap that is moved to where the text changes, so repeated
 * edits at one place copy few bytes. Replace is the one route for changes: it checks range and
 * limit, moves the gap, widens it over the removed bytes, enlarges it if needed, copies the new
 * text in and keeps the line break count. The movement and column functions only read, and rest on
 * LineStart, LineEnd, NextChar and PrevChar.
 */
#include "tv/editor_buffer.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr std::size_t kMinGrowth = 1024;

// memmove that accepts the null pointers of empty vectors and views when
// there is nothing to copy.
void MoveBytes(char* to, const char* from, std::size_t count) {
  if (count > 0) std::memmove(to, from, count);
}

// CP437 bytes 80h-FFh that are letters: Ç ü é â ä à å ç ê ë è ï î ì Ä Å É æ Æ
// ô ö ò û ù ÿ Ö Ü, á í ó ú ñ Ñ and ß.
constexpr std::array<bool, 128> MakeHighLetters() {
  std::array<bool, 128> t{};
  for (int c = 0x80; c <= 0x9A; ++c) t[static_cast<std::size_t>(c - 0x80)] = true;
  for (int c = 0xA0; c <= 0xA5; ++c) t[static_cast<std::size_t>(c - 0x80)] = true;
  t[0xE1 - 0x80] = true;
  return t;
}
constexpr std::array<bool, 128> kHighLetters = MakeHighLetters();

}  // namespace

bool IsWordChar(char ch) {
  // Plain char may be signed; the cast turns byte E1h into 225, which gives table index 97.
  auto c = static_cast<unsigned char>(ch);
  if (c >= 0x80) return kHighLetters[c - 0x80];
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

TEditBuffer::TEditBuffer(std::size_t limit) : limit_(std::min(limit, kMaxEditSize)) {}

std::string TEditBuffer::Text(std::size_t from, std::size_t to) const {
  to = std::min(to, Length());
  from = std::min(from, to);
  std::string s;
  s.reserve(to - from);
  for (std::size_t p = from; p < to; ++p) s.push_back(At(p));
  return s;
}

int TEditBuffer::CountBreaks(std::size_t from, std::size_t to) const {
  int n = 0;
  for (std::size_t p = from; p < to; ++p)
    if (At(p) == '\n') ++n;
  return n;
}

// pos counts text bytes, not array slots. With the gap at 5..8 and pos 2, bytes 2 to 4 move to 5
// to 7 and the gap becomes 2..5.
void TEditBuffer::MoveGap(std::size_t pos) {
  std::size_t gap = GapLength();
  if (pos < gapStart_) {
    MoveBytes(data_.data() + pos + gap, data_.data() + pos, gapStart_ - pos);
  } else if (pos > gapStart_) {
    MoveBytes(data_.data() + gapStart_, data_.data() + gapEnd_, pos - gapStart_);
  }
  gapStart_ = pos;
  gapEnd_ = pos + gap;
}

void TEditBuffer::ReserveGap(std::size_t size) {
  if (GapLength() >= size) return;
  std::size_t length = Length();
  // Replace has already checked that the result fits limit_, so the cap below still leaves enough
  // room. With 1000 bytes in an array of 1024, a request for 100 gives max(1100, 2048, 1024) =
  // 2048.
  std::size_t capacity = std::max({length + size, data_.size() * 2, kMinGrowth});
  capacity = std::min(capacity, limit_);
  std::vector<char> grown(capacity);
  std::size_t tail = data_.size() - gapEnd_;
  MoveBytes(grown.data(), data_.data(), gapStart_);
  MoveBytes(grown.data() + capacity - tail, data_.data() + gapEnd_, tail);
  gapEnd_ = capacity - tail;
  data_.swap(grown);
}

bool TEditBuffer::Replace(std::size_t from, std::size_t to, std::string_view text) {
  if (from > to || to > Length()) return false;
  std::size_t removed = to - from;
  // The range check above ensures removed <= Length(), so this unsigned subtraction cannot wrap.
  if (Length() - removed + text.size() > limit_) return false;
  // Counted before the gap swallows these bytes, as At cannot reach them afterwards.
  lineBreaks_ -= CountBreaks(from, to);
  MoveGap(from);
  gapEnd_ += removed;
  ReserveGap(text.size());
  MoveBytes(data_.data() + gapStart_, text.data(), text.size());
  gapStart_ += text.size();
  lineBreaks_ += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  return true;
}

int TEditBuffer::LineOf(std::size_t pos) const { return CountBreaks(0, std::min(pos, Length())); }

std::size_t TEditBuffer::LineStart(std::size_t pos) const {
  pos = std::min(pos, Length());
  while (pos > 0 && At(pos - 1) != '\n') --pos;
  return pos;
}

std::size_t TEditBuffer::LineEnd(std::size_t pos) const {
  std::size_t n = Length();
  pos = std::min(pos, n);
  while (pos < n && At(pos) != '\n') ++pos;
  // Steps back from LF to its CR: in "ab\r\ncd" the scan stops at 3 and the result is 2. A CR that
  // ends the text has no LF and stays in the line.
  if (pos < n && pos > 0 && At(pos - 1) == '\r') --pos;
  return pos;
}

std::size_t TEditBuffer::NextLine(std::size_t pos) const { return NextChar(LineEnd(pos)); }

std::size_t TEditBuffer::LineMove(std::size_t pos, int count) const {
  pos = LineStart(pos);
  for (; count > 0; --count) {
    std::size_t end = LineEnd(pos);
    if (end == Length()) break;
    pos = NextChar(end);
  }
  // pos is a line start here, so pos - 1 is the LF that ends the line before.
  for (; count < 0 && pos > 0; ++count) pos = LineStart(pos - 1);
  return pos;
}

std::size_t TEditBuffer::NextChar(std::size_t pos) const {
  std::size_t n = Length();
  if (pos >= n) return n;
  if (At(pos) == '\r' && pos + 1 < n && At(pos + 1) == '\n') return pos + 2;
  return pos + 1;
}

std::size_t TEditBuffer::PrevChar(std::size_t pos) const {
  pos = std::min(pos, Length());
  if (pos == 0) return 0;
  if (pos >= 2 && At(pos - 1) == '\n' && At(pos - 2) == '\r') return pos - 2;
  return pos - 1;
}

std::size_t TEditBuffer::NextWord(std::size_t pos) const {
  std::size_t n = Length();
  while (pos < n && IsWordChar(At(pos))) pos = NextChar(pos);
  while (pos < n && !IsWordChar(At(pos))) pos = NextChar(pos);
  return pos;
}

std::size_t TEditBuffer::PrevWord(std::size_t pos) const {
  pos = std::min(pos, Length());
  while (pos > 0 && !IsWordChar(At(pos - 1))) pos = PrevChar(pos);
  while (pos > 0 && IsWordChar(At(pos - 1))) pos = PrevChar(pos);
  return pos;
}

int TEditBuffer::ColumnOf(std::size_t pos) const {
  int col = 0;
  // pos must be at most Length(). In "a\tb" the tab runs from column 1 to (1 / 8 + 1) * 8 = 8,
  // where b stands.
  for (std::size_t p = LineStart(pos); p < pos; ++p)
    col = At(p) == '\t' ? (col / kTabSize + 1) * kTabSize : col + 1;
  return col;
}

std::size_t TEditBuffer::PosOfColumn(std::size_t lineStart, int col) const {
  std::size_t end = LineEnd(lineStart);
  std::size_t p = lineStart;
  int at = 0;
  while (p < end) {
    int next = At(p) == '\t' ? (at / kTabSize + 1) * kTabSize : at + 1;
    // In "a\tb", col 5 stays on the tab at 1, which ends at column 8; col 8 reaches b.
    if (next > col) break;
    at = next;
    ++p;
  }
  return p;
}
