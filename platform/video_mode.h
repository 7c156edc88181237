// Text video modes as mode words (BIOS mode in the low byte, font and scan-line
// bits in the high byte) and the number of rows each one shows.
#pragma once
#include <cstdint>

namespace platform {

// True when the mode word's high byte is one of the table's (25, 28, 30,
// 34, 43, 50 or 60 rows); only those modes can be set.
bool IsTableMode(std::uint16_t mode);
// Rows shown by a mode word (by its high byte); 25 for a word not in the table.
int RowsOfMode(std::uint16_t mode);
// The mode word a screen of the given rows is recognised as, for BIOS mode
// biosMode: 60 -> 21h, 50 -> 01h, 43 -> 11h, 34 -> 22h, 30 -> 20h, 28 -> 02h in
// the high byte, anything else 00h.
std::uint16_t ModeOfRows(int rows, std::uint8_t biosMode = 0x03);
// A mode whose low byte is not 07h, 03h or 02h becomes 0003h.
std::uint16_t FixCrtMode(std::uint16_t mode);

}  // namespace platform
