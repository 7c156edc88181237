// The edition of the program that runs: the full build or one of the two
// editions of the basic build. Each executable sets it once at start, before
// anything else runs; the version texts and the basic editions' own pieces
// read it. What the subsystems do differently is given to them as settings
// by the application object (TBasicApp).
#pragma once
#include <cstdint>

enum class TEdition : std::uint8_t {
  Full,       // korvelt
  Basic1010,  // korvelt-basic: the basic build, edition 1.010
  Basic109,   // korvelt-basic-109: the basic build, edition 1.09
};

inline TEdition Edition = TEdition::Full;
