// The Chaotic saver's banner: the product word and the version in large
// letters of block characters, 16 rows of text.
#pragma once
#include <array>
#include <string>
#include <string_view>

inline constexpr int kBannerGlyphRows = 7;
inline constexpr int kBannerRows = 16;

// The 16 rows: the product word (7 rows of 72 characters), two empty rows,
// then the version (7 rows): the large "V1." followed, for each of the
// characters 3 to 5 of versionText, by three blanks and that digit's large
// glyph (a character that is no digit shows blank). Block characters DBh,
// DCh and DFh in CP437.
std::array<std::string, kBannerRows> BannerLines(std::string_view versionText);

// The row at which the banner starts on a screen of that many rows: 4, 6,
// 7, 9, 14, 17 and 22 for 25, 28, 30, 34, 43, 50 and 60 rows; any other
// height centres it, (rows - 16) / 2, and never above row 0.
int BannerStartRow(int rows);
