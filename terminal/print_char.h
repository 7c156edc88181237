// Printing one received byte on the terminal screen: the active character
// set, the cursor advance with or without autowrap, and double-width rows.
#pragma once

#include "terminal/term_screen.h"

// Writes Step.CurChar at the cursor with Attr (nothing for a byte of
// DropTable). In the last usable column the cursor stays; with AutoWrap the
// wrap is then pending: the next character printed goes to the start of the
// next row (scrolling as a line feed does) unless the cursor moves before.
// On a double-width row a filler cell follows the character. In insert mode
// the rest of the row moves right first, by the cells the character takes.
void PrintChar(TTermScreen& screen);
