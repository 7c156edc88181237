// FormatIdLine: an FMM.IDX or SSM.IDX line as a result line. The index line
// holds the five-digit ID, the message text up to the first "$" and the
// six-character code after it:
//   "12345LINK FAILURE$A1B2C3"  →
//   " 12345  LINK FAILURE" padded to 32 characters, then "A1B2C3" and "xx".
// Without a "$" the line's first six characters stand for the code.
#pragma once
#include <string>
#include <string_view>

std::string FormatIdLine(std::string_view line);
