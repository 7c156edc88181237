/*
 * Fills a row of 16-bit cells, each with the character in the low byte and the attribute in the
 * high byte. Writes are clipped to the buffer, so callers may start left of column 0 or run past
 * the right end.
 */
#include "tv/draw_buffer.h"

#include <algorithm>

using platform::Cell;

namespace {

// Zero means keep: 0x0741 with ch 0 and attr 0x1F becomes 0x1F41.
Cell With(Cell c, std::uint8_t ch, std::uint8_t attr) {
  if (ch != 0) c = static_cast<Cell>((c & 0xFF00) | ch);
  if (attr != 0) c = static_cast<Cell>((c & 0x00FF) | (attr << 8));
  return c;
}

}  // namespace

void TDrawBuffer::MoveChar(int indent, std::uint8_t ch, std::uint8_t attr, int count) {
  // Indent -2 with count 5 fills cells 0 to 2.
  for (int i = std::max(indent, 0); i < std::min(indent + count, kMaxWidth); ++i)
    cells_[static_cast<size_t>(i)] = With(cells_[static_cast<size_t>(i)], ch, attr);
}

int TDrawBuffer::MoveStr(int indent, std::string_view str, std::uint8_t attr) {
  int n = 0;
  for (char c : str) {
    int i = indent + n;
    if (i >= kMaxWidth) break;
    // Characters left of the buffer are skipped but still counted in n, so the rest land in their
    // proper columns.
    if (i >= 0) {
      auto& cell = cells_[static_cast<size_t>(i)];
      cell = static_cast<Cell>((attr != 0 ? attr << 8 : (cell & 0xFF00)) |
                               static_cast<std::uint8_t>(c));
    }
    ++n;
  }
  return n;
}

// With attrs 0x0F07, "~F~ile" draws F in 0x0F and "ile" in 0x07, and returns 4. Unlike in MoveStr,
// an attribute of 0 is written as it is.
int TDrawBuffer::MoveCStr(int indent, std::string_view str, std::uint16_t attrs) {
  bool high = false;
  int n = 0;
  for (char c : str) {
    if (c == '~') {
      high = !high;
      continue;
    }
    int i = indent + n;
    if (i >= kMaxWidth) break;
    std::uint8_t attr = static_cast<std::uint8_t>(high ? attrs >> 8 : attrs & 0xFF);
    if (i >= 0)
      cells_[static_cast<size_t>(i)] =
          static_cast<Cell>((attr << 8) | static_cast<std::uint8_t>(c));
    ++n;
  }
  return n;
}

void TDrawBuffer::PutChar(int indent, std::uint8_t ch) {
  if (indent >= 0 && indent < kMaxWidth) {
    auto& cell = cells_[static_cast<size_t>(indent)];
    cell = static_cast<Cell>((cell & 0xFF00) | ch);
  }
}

void TDrawBuffer::PutAttribute(int indent, std::uint8_t attr) {
  if (indent >= 0 && indent < kMaxWidth) {
    auto& cell = cells_[static_cast<size_t>(indent)];
    cell = static_cast<Cell>((cell & 0x00FF) | (attr << 8));
  }
}

int CStrLen(std::string_view str) {
  return static_cast<int>(str.size() -
                          static_cast<size_t>(std::count(str.begin(), str.end(), '~')));
}
