// KORVELT.HIS in the current directory: the input histories of all input
// lines, kept between runs in the history buffer's stored form (a word N,
// then N bytes of the buffer).
#pragma once

inline constexpr char kHistoryFileName[] = "KORVELT.HIS";

// Replaces the histories by the file's contents. A missing or unreadable file
// leaves them empty; a damaged one keeps its entries up to the damage.
void LoadHistoryFile();

// Replaces the file's contents by the histories, keeping the file's owner,
// permissions and links (platform::ReplaceFile); a new file is readable and
// writable by the owner only, as a history may hold what was typed at a
// log-on. False when the file may not be written or writing failed; the old
// contents are then kept.
bool StoreHistoryFile();
