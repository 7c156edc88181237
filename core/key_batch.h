// KORVELT.TMP in the current directory: the batch file made from a user key
// text, so that the key runs as a batch.
#pragma once
#include <string_view>

inline constexpr char kKeyBatchFileName[] = "KORVELT.TMP";
// Separates the lines of a user key text.
constexpr char kKeyLineSeparator = '\x11';

// Writes the key text as a text file of one line per piece between separators
// (CR LF after each): "A" 11h "B" 11h gives the lines "A" and "B"; a text
// without separator gives one line; an empty text an empty file. False when
// writing failed.
bool WriteKeyBatch(std::string_view key);

// Removes the file; a missing file is no error.
void EraseKeyBatch();
