#include "tv/static_text.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr char kCentre = '\x03';
constexpr char kBreak = '\x0D';
constexpr char kLineFeed = '\x0A';

struct Row {
  std::size_t begin, end;
};

// Takes the row that starts at p: the words that fit into width together (the
// blanks before each word belong to it), or the first width characters of a
// word longer than that. Moves p past the row and the blanks after it.
Row TakeRow(std::string_view s, std::size_t& p, std::size_t width) {
  std::size_t n = s.size(), begin = p, lastFit = p;
  do {
    lastFit = p;
    while (p < n && s[p] == ' ') ++p;
    while (p < n && s[p] != ' ' && s[p] != kBreak) ++p;
  } while (p < n && p < begin + width && s[p] != kBreak);
  if (p > begin + width) p = lastFit > begin ? lastFit : begin + width;
  Row row{begin, p};
  while (p < n && s[p] == ' ') ++p;
  return row;
}

}  // namespace

TStaticText::TStaticText(const TRect& bounds, std::string text)
    : TView(bounds), Text(std::move(text)) {}

const TPalette& TStaticText::GetPalette() const {
  static const TPalette p("\x06", 1);
  return p;
}

void TStaticText::Draw() {
  auto color = static_cast<std::uint8_t>(GetColor(1));
  std::string text = GetText();
  std::string_view s = text;
  std::size_t p = 0;
  bool centred = false;
  TDrawBuffer b;
  for (int y = 0; y < Size.y; ++y) {
    b.MoveChar(0, ' ', color, Size.x);
    if (p < s.size()) {
      if (s[p] == kCentre) {
        centred = true;
        ++p;
      }
      Row row = TakeRow(s, p, static_cast<std::size_t>(std::max(Size.x, 0)));
      int length = static_cast<int>(row.end - row.begin);
      b.MoveStr(centred ? (Size.x - length) / 2 : 0, s.substr(row.begin, row.end - row.begin),
                color);
      if (p < s.size() && s[p] == kBreak) {
        centred = false;
        ++p;
        if (p < s.size() && s[p] == kLineFeed) ++p;
      }
    }
    WriteLine(0, y, Size.x, 1, b);
  }
}
