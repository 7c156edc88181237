// The handlers of the action codes, one function per code or per group of
// codes that differ only in a value. Each reads what it needs from
// screen.Step (p1 is Step.Params[0]) and keeps the cursor and the margins
// inside the grid. The table that picks the handler is in action_table.cpp.
#pragma once

#include "terminal/term_screen.h"

// Cursor movement, margins, saved cursor, next line and scrolling
// (cursor_actions.cpp).
void CursorLeft(TTermScreen& screen);            // 232
void CursorRight(TTermScreen& screen);           // 233
void CursorDown(TTermScreen& screen);            // 234
void CursorUp(TTermScreen& screen);              // 235
void CursorPosition(TTermScreen& screen);        // 241
void OriginCursorPosition(TTermScreen& screen);  // 166
void SetMargins(TTermScreen& screen);            // 226
void HomeOrTabStop(TTermScreen& screen);         // 245
void ClearTabStops(TTermScreen& screen);         // 237
void RestoreCursor(TTermScreen& screen);         // 250
void SaveCursor(TTermScreen& screen);            // 251
void SaveCursorState(TTermScreen& screen);       // 176
void RestoreCursorState(TTermScreen& screen);    // 177
void NextLine(TTermScreen& screen);              // 252
// The cursor to row, column (0-based): the row limited to the usable rows,
// the column doubled on a double-width row and limited to the usable columns.
void PlaceCursor(TTermScreen& screen, int row, int column);
void ScrollDown(TTermScreen& screen);  // 253
void ScrollUp(TTermScreen& screen);    // 254

// The VT100 forms bounded by the scrolling region (region_moves.cpp).
void RegionIndex(TTermScreen& screen);         // 160
void RegionReverseIndex(TTermScreen& screen);  // 161
void RegionNextLine(TTermScreen& screen);      // 162
void RegionCursorDown(TTermScreen& screen);    // 163
void RegionCursorUp(TTermScreen& screen);      // 164
// The counted insert and delete line of a VT102: p1 lines (0 counts as 1)
// at the cursor's row inside the region, the cursor to column 0.
void RegionInsertLines(TTermScreen& screen);  // 192
void RegionDeleteLines(TTermScreen& screen);  // 193
// In VT52 mode cursor left, once; else as RegionIndex.
void IndexOrLeft(TTermScreen& screen);  // 180

// VT52 direct cursor address: the coordinates follow (vt52_address.cpp).
void DirectCursorAddress(TTermScreen& screen);  // 181

// Erasing, inserting and deleting lines, double width (edit_actions.cpp).
void InsertLine(TTermScreen& screen);      // 224
void DeleteLine(TTermScreen& screen);      // 225
void EraseDisplay(TTermScreen& screen);    // 238
void EraseInDisplay(TTermScreen& screen);  // 165
void EraseLine(TTermScreen& screen);       // 239
void AlignmentTest(TTermScreen& screen);   // 187
void DoubleWidth(TTermScreen& screen);     // 188, 190, 191
void SingleWidth(TTermScreen& screen);     // 189

// Inserting and deleting characters on the cursor's row (char_edit.cpp).
void InsertChars(TTermScreen& screen);  // 194
void DeleteChars(TTermScreen& screen);  // 195

// Modes, character sets, keypad, reset and the printer (mode_actions.cpp).
void ResetPrivateMode(TTermScreen& screen);  // 174
void SetPrivateMode(TTermScreen& screen);    // 175
void ResetMode(TTermScreen& screen);         // 229
void SetMode(TTermScreen& screen);           // 230
// Every parameter: 4 insert mode, 20 new line mode.
void ResetModes(TTermScreen& screen);         // 196
void SetModes(TTermScreen& screen);           // 197
void LeaveVt52(TTermScreen& screen);          // 242
void Reset(TTermScreen& screen);              // 243
void KeypadNumeric(TTermScreen& screen);      // 248
void KeypadApplication(TTermScreen& screen);  // 249
void PrinterControl(TTermScreen& screen);     // 173
void ConfidenceTest(TTermScreen& screen);     // 183
template <int Set>
void DesignateG0(TTermScreen& screen) {  // 221, 222, 223, 167, 169
  screen.G0Set = Set;
}
template <int Set>
void DesignateG1(TTermScreen& screen) {  // 205, 206, 207, 168, 170
  screen.G1Set = Set;
}

// The rendition (rendition.cpp).
void SelectRendition(TTermScreen& screen);  // 240

// Answers to the host (report_actions.cpp).
void StatusAnswer(TTermScreen& screen);        // 172
void StatusReport(TTermScreen& screen);        // 231
void OriginStatusReport(TTermScreen& screen);  // 178
void TerminalParameters(TTermScreen& screen);  // 179
void DeviceAttributes(TTermScreen& screen);    // 244
void Identify(TTermScreen& screen);            // 182
