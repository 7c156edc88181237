// What the two editions of the basic build show of themselves.
#pragma once
#include "core/edition.h"

// Edition 1.010 has the batch pause and its status item; 1.09 has neither.
inline bool HasBatchPause() { return Edition == TEdition::Basic1010; }
