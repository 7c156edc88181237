/*
 * Turns art strings into rows of CP437 block characters. BannerLines puts the word in rows 0 to 6
 * and the version, a fixed prefix plus three digit slices, in rows 9 to 15, leaving rows 7 and 8
 * as empty strings. BannerStartRow separately gives the screen row to begin at.
 */
#include "savers/banner_font.h"

#include <algorithm>

namespace {

// Art for the glyphs: '#' is a full block, '^' the upper and '_' the lower
// half block.
const char* const kProductWord[kBannerGlyphRows] = {
    "  ##    ##  _######_  #######_  ##    ##  ########  ##        ########  ",
    "  ##   ##   ##    ##  ##    ##  ##    ##  ##        ##           ##     ",
    "  ##  ##    ##    ##  ##    ##  ##    ##  ##        ##           ##     ",
    "  #####     ##    ##  #######^  ##    ##  ######    ##           ##     ",
    "  ##  ##    ##    ##  ##  ##    ^#_  _#^  ##        ##           ##     ",
    "  ##   ##   ##    ##  ##   ##    ^#__#^   ##        ##           ##     ",
    "  ##    ##  ^######^  ##    ##     ^^     ########  ########     ##     ",
};
const char* const kVersionPrefix[kBannerGlyphRows] = {
    "         ##    ##     _##          ", "         ##    ##    ^^##          ",
    "         ##    ##      ##          ", "         ##    ##      ##          ",
    "         ^#_  _#^      ##          ", "          ^#__#^       ##       ## ",
    "            ^^       ######     ## ",
};
// Digits 0 to 9 lie side by side, each exactly kDigitWidth columns wide in every row; a glyph of
// another width would shift the digits after it.
const char* const kDigitFont[kBannerGlyphRows] = {
    "_######_  _##   _######__######_##    ##########_######_########_######__######_",
    "##    ## ^^##   ^^    ##^^    ####    ####      ##    ^^      ####    ####    ##",
    "##   ###   ##        _#^      ####    ####      ##           _#^##    ####    ##",
    "## ## ##   ##     _##^    #####^###############_#######_    _#^  ###### ^#######",
    "###   ##   ##   _#^           ##      ##      ####    ##   _#^  ##    ##      ##",
    "##    ##   ##   ##      __    ##      ##__    ####    ##   ##   ##    ##__    ##",
    "^######^ ###### ########^######^      ##^######^^######^   ##   ^######^^######^",
};

constexpr int kDigitWidth = 8;

std::string Blocks(std::string art) {
  for (char& c : art) {
    if (c == '#')
      c = static_cast<char>(0xDB);
    else if (c == '^')
      c = static_cast<char>(0xDF);
    else if (c == '_')
      c = static_cast<char>(0xDC);
  }
  return art;
}

// Digit 3 starts at column 3 * 8 = 24 and takes columns 24 to 31. Any other character gives eight
// spaces, so the glyphs after it stay in line.
std::string DigitSlice(int row, char digit) {
  if (digit < '0' || digit > '9') return std::string(kDigitWidth, ' ');
  return std::string(kDigitFont[row])
      .substr(static_cast<std::size_t>(digit - '0') * kDigitWidth, kDigitWidth);
}

struct StartRow {
  int Rows, Row;
};
// Only 43 rows needs its entry: halving 43 - 16 gives 13, not 14. The other entries equal the
// formula's result.
constexpr StartRow kStartRows[] = {{25, 4},  {28, 6},  {30, 7}, {34, 9},
                                   {43, 14}, {50, 17}, {60, 22}};

}  // namespace

std::array<std::string, kBannerRows> BannerLines(std::string_view versionText) {
  std::array<std::string, kBannerRows> lines;
  for (int row = 0; row < kBannerGlyphRows; ++row) {
    lines[static_cast<std::size_t>(row)] = Blocks(kProductWord[row]);
    std::string version = kVersionPrefix[row];
    // Indexes 2 to 4 are read: "1.234" shows 2, 3 and 4, while the shorter "1.23" leaves the last
    // place blank.
    for (std::size_t at = 2; at < 5; ++at)
      version += "   " + DigitSlice(row, at < versionText.size() ? versionText[at] : ' ');
    lines[static_cast<std::size_t>(row + kBannerGlyphRows + 2)] = Blocks(version);
  }
  return lines;
}

int BannerStartRow(int rows) {
  for (const StartRow& s : kStartRows)
    if (s.Rows == rows) return s.Row;
  return std::max(0, (rows - kBannerRows) / 2);
}
