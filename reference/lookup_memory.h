// The check made before a look-up adds another match to its list, so that a
// broad name search can never exhaust memory.
#pragma once
#include <cstdint>

// Bytes that must stay free for the program to go on safely.
inline constexpr std::uint64_t kLowMemoryReserve = 4096;

// True when memory is short; by default the system's available memory
// against kLowMemoryReserve. Tests may point it elsewhere.
extern bool (*LookupMemoryLow)();

// The shared message when a match list stops early: "Not enough memory
// availible " / "to show all matches".
void ShowMatchesCut();

// True when the list, holding count entries of at most limit, takes no more
// (the memory is checked every few entries, reading it costs time).
bool MatchListFull(int count, int limit);
