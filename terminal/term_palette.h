// The window palettes of both terminal windows: 28 entries each, 1..8 the
// usual window colours, 9..18 unused, 19..28 the command line and its history
// button, mapped into the dialog colours of the application palette.
#pragma once
#include <cstdint>

#include "tv/palette.h"

// The palette of choice 0 (blue), 1 (cyan) or 2 (grey); any other choice
// gives the blue one, as windows do.
const TPalette& TermWindowPalette(std::int16_t choice);
