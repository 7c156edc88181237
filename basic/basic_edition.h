// What the two editions of the basic build show of themselves.
#pragma once
#include <string>

#include "core/edition.h"

// "1.010" or "1.09", followed by E1h (ß in the PC character set).
inline std::string BasicVersionText() {
  return Edition == TEdition::Basic109 ? "1.09\xE1" : "1.010\xE1";
}

// Edition 1.010 has the batch pause and its status item; 1.09 has neither.
inline bool HasBatchPause() { return Edition == TEdition::Basic1010; }
