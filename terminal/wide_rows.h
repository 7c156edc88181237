// Double-width rows: a character takes two cells, itself and a filler, so a
// row holds half as many characters, and the cursor stands on the first
// cell of a character.
#pragma once

#include "terminal/term_screen.h"

// The last column the cursor reaches on its row: on a double-width row the
// first cell of the last character, else the last of the line's columns.
int LastColumn(const TTermScreen& screen);

// The cursor's row becomes double width: what it shows in its left half is
// spread over the whole row, each character followed by its filler, and the
// right half is lost, as on a VT100; the cursor keeps its character. Nothing
// happens to a row that is double width already.
void WidenCursorRow(TTermScreen& screen);
// The cursor's row becomes single width: its characters close up into the
// left half, the right half is blank, the cursor keeps its character.
// Nothing happens to a row that is single width already.
void NarrowCursorRow(TTermScreen& screen);
