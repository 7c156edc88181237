/*
 * Keeps written text in a ring of bytes and draws it line by line, finding lines by scanning for
 * line feeds instead of storing an index. DoSputn makes room at QueBack, copies in at QueFront,
 * then updates limit, scroll position and cursor before it redraws. Draw locates its first line by
 * counting back from QueFront, so Limit.y has to stay in step with the line feeds held.
 */
#include "tv/text_device.h"

#include <algorithm>
#include <cstring>

TTerminal::TTerminal(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                     int bufSize)
    : TTextDevice(bounds, hScrollBar, vScrollBar), BufSize(std::max(2, bufSize)) {
  Buffer.assign(static_cast<std::size_t>(BufSize), 0);
  GrowMode = gfGrowHiX | gfGrowHiY;
  // An empty buffer already counts as one line, the one about to be written.
  SetLimit(0, 1);
  SetCursor(0, 0);
  ShowCursor();
}

void TTerminal::BufInc(int& pos) const {
  if (++pos >= BufSize) pos = 0;
}

void TTerminal::BufDec(int& pos) const {
  if (pos == 0)
    pos = BufSize - 1;
  else
    --pos;
}

bool TTerminal::CanInsert(int amount) const {
  // Adding BufSize keeps the dividend from going negative: with BufSize 8, an empty queue gives (0
  // - 0 - 1 + 8) % 8 = 7 free bytes.
  int free = (QueBack - QueFront - 1 + BufSize) % BufSize;
  return amount <= free;
}

int TTerminal::NextLine(int pos) const {
  // At most two stretches: up to QueFront, or to the end of the buffer and
  // then from its start up to QueFront.
  while (pos != QueFront) {
    const int end = QueFront > pos ? QueFront : BufSize;
    const char* from = Buffer.data() + pos;
    const void* feed = std::memchr(from, '\n', static_cast<std::size_t>(end - pos));
    if (feed != nullptr) {
      pos += static_cast<int>(static_cast<const char*>(feed) - from) + 1;
      return pos == BufSize ? 0 : pos;
    }
    pos = end == BufSize ? 0 : end;
  }
  return pos;
}

int TTerminal::PrevLines(int pos, int lines) const {
  if (lines <= 0) return pos;
  while (pos != QueBack) {
    int before = pos;
    BufDec(before);
    if (Buffer[static_cast<std::size_t>(before)] == '\n' && --lines == 0) return pos;
    pos = before;
  }
  return QueBack;
}

std::string TTerminal::LineAt(int pos) const {
  std::string line;
  for (; pos != QueFront && Buffer[static_cast<std::size_t>(pos)] != '\n'; BufInc(pos))
    line.push_back(Buffer[static_cast<std::size_t>(pos)]);
  return line;
}

void TTerminal::PutBytes(std::string_view text) {
  while (!text.empty()) {
    const std::size_t room = static_cast<std::size_t>(BufSize - QueFront);
    const std::size_t piece = std::min(text.size(), room);
    std::memcpy(Buffer.data() + QueFront, text.data(), piece);
    // Filling the room up to the end exactly wraps to 0, so QueFront never rests at BufSize.
    QueFront = piece == room ? 0 : QueFront + static_cast<int>(piece);
    text.remove_prefix(piece);
  }
}

bool TTerminal::DropOldestLine() {
  int next = NextLine(QueBack);
  int last = next;
  BufDec(last);
  // NextLine also stops at QueFront, so the byte before next tells whether a feed was passed. An
  // empty queue is ruled out first, as that byte would be a leftover.
  bool hadFeed = next != QueBack && Buffer[static_cast<std::size_t>(last)] == '\n';
  QueBack = next;
  return hadFeed;
}

namespace {

// Where the part of text to keep starts when text alone is longer than
// capacity: the first line start within its last capacity bytes, or those
// bytes as they are when no line starts there.
std::size_t NewestLinesStart(std::string_view text, std::size_t capacity) {
  std::size_t start = text.size() - capacity;
  // Reading start - 1 needs text longer than capacity, which the caller has checked.
  if (text[start - 1] == '\n') return start;
  std::size_t feed = text.find('\n', start);
  return feed == std::string_view::npos ? start : feed + 1;
}

}  // namespace

int TTerminal::DoSputn(std::string_view text) {
  int taken = static_cast<int>(text.size());
  int lines = Limit.y;
  auto capacity = static_cast<std::size_t>(BufSize - 1);
  if (text.size() > capacity) {
    text.remove_prefix(NewestLinesStart(text, capacity));
    QueBack = QueFront = 0;
    lines = 1;
  }
  lines += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  // This ends because text now fits an empty buffer. Dropping an unfinished line leaves the count
  // alone, since the new text continues that line.
  while (!CanInsert(static_cast<int>(text.size())))
    if (DropOldestLine()) --lines;
  PutBytes(text);
  SetLimit(Limit.x, lines);
  ScrollTo(0, lines + 1);
  int column = (QueFront - PrevLines(QueFront, 1) + BufSize) % BufSize;
  SetCursor(column, lines - Delta.y - 1);
  DrawView();
  return taken;
}

void TTerminal::Draw() {
  auto color = static_cast<std::uint8_t>(GetColor(1));
  bool more = Delta.y < Limit.y;
  // With Limit.y 5 and Delta.y 3, the first row shown starts 2 lines back from QueFront.
  int pos = more ? PrevLines(QueFront, Limit.y - Delta.y) : QueFront;
  for (int row = 0; row < Size.y; ++row) {
    TDrawBuffer b;
    b.MoveChar(0, ' ', color, Size.x);
    if (more) {
      std::string line = LineAt(pos);
      // A line that ends at or before column Delta.x leaves its row blank; substr would throw for
      // a start beyond the end.
      if (static_cast<int>(line.size()) > Delta.x)
        b.MoveStr(0, std::string_view(line).substr(static_cast<std::size_t>(std::max(0, Delta.x))),
                  color);
      int end = (pos + static_cast<int>(line.size())) % BufSize;
      more = end != QueFront;  // a line feed follows, and another line after it
      pos = NextLine(pos);
    }
    WriteLine(0, row, Size.x, 1, b);
  }
}
