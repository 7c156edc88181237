// The text screen as the savers see it: a row-major array of character
// cells as wide as the screen (the whole terminal), cell k at column
// k mod Columns() of row k div Columns().
#pragma once
#include <cstdint>

#include "platform/cell.h"

namespace text_cells {

// The screen's columns and rows now, and its cells (rows x columns).
int Columns();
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
