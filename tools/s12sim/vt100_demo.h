// A screen of VT100 output for trying the console's terminal emulation:
// clear screen, cursor addressing, bold, reverse and colours, and a box in
// the DEC special graphics (line-drawing) set.
#pragma once
#include <string>

namespace s12sim {

// Ends with the attributes reset, the ASCII set selected and the cursor
// below the box; no ETX.
std::string Vt100Screen(const std::string& exchangeName);

}  // namespace s12sim
