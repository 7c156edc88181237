// The basic build's status line: the keys and indicators of the bottom row,
// in the variant of the link mode (MMC or MPTMON) and of the edition.
#pragma once
#include <string>

#include "tv/objects.h"
#include "tv/status_line.h"

// The line in the last row of screen, full width, for every help context,
// with the texts of the settings and the batch state at the time of building.
TStatusLine* BuildBasicStatusLine(const TRect& screen);

// Edition 1.010's batch item: " NO~B~AT ", "~B~ATRUN " or "~B~ATWAIT".
std::string BasicBatchText();
