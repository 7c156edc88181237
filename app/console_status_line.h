// The console's status line: the keys and indicators of the bottom row in the
// variant of the link mode, with texts taken from the settings and the batch
// state at the time of building.
#pragma once
#include <string>

#include "tv/objects.h"
#include "tv/status_line.h"

// The line in the last row of screen, full width, one definition for every
// help context. Indicators show the batch (or the seconds of a running WAIT),
// log, printer, AUTO and link mode states and the port, speed and framing
// labels; the labels react only to clicks (FE00h..FE02h).
TStatusLine* BuildStatusLine(const TRect& screen);

// The batch item: while a WAIT runs WaitLeft right-aligned in 5 characters;
// otherwise "NO~B~AT", "~B~RUN" with BatchLevel, or "~B~WAIT".
std::string BatchStatusText();
