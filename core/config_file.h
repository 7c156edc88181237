// KORVELT.CFG in the current directory: the configuration record, read at
// start and written at exit.
#pragma once
#include "core/config_rec.h"

inline constexpr char kConfigFileName[] = "KORVELT.CFG";

// Reads the record from the first 1495 bytes of the file (a longer file is
// accepted). A missing, shorter or unreadable file gives the defaults.
void LoadConfig(TConfigRec& config);

// Replaces the file by the 1495-byte record, readable and writable by the
// owner only, as it holds the MMC password. The old file stays whole until
// the new one is complete. False when writing failed; the old file is then
// unchanged.
bool SaveConfig(const TConfigRec& config);
