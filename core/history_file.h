// KORVELT.HIS in the current directory: the input histories of all input
// lines, kept between runs in the history buffer's stored form (a word N,
// then N bytes of the buffer).
#pragma once

inline constexpr char kHistoryFileName[] = "KORVELT.HIS";

// Replaces the histories by the file's contents. A missing or unreadable file
// leaves them empty; a damaged one keeps its entries up to the damage.
void LoadHistoryFile();

// Replaces the file by the histories. The old file stays whole until the new
// one is complete. False when writing failed; the old file is then unchanged.
bool StoreHistoryFile();
