// The text screen as the savers see it: a row-major array of character
// cells, 80 to a row, cell k at column k mod 80 of row k div 80.
#pragma once
#include <cstdint>

#include "platform/cell.h"

namespace text_cells {

constexpr int kColumns = 80;

// The screen's rows now, and its cells (rows x 80).
int Rows();
int Count();
// Cell k; a cell outside the screen reads as 0 and is not written.
platform::Cell At(int k);
void Put(int k, std::uint8_t ch, std::uint8_t attr);
// Every cell a space in attr.
void Clear(std::uint8_t attr);
// Text from cell k on, one cell per byte, in attr.
void Write(int k, const char* text, std::uint8_t attr);

}  // namespace text_cells
