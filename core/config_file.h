// KORVELT.CFG in the current directory: the configuration record, read at
// start and written at exit.
#pragma once
#include "core/config_rec.h"

inline constexpr char kConfigFileName[] = "KORVELT.CFG";

// Reads the record from the first 1495 bytes of the file (a longer file is
// accepted). A missing, shorter or unreadable file gives the defaults. With
// an MMC password the process is no longer dumpable (platform/secret_guard.h).
void LoadConfig(TConfigRec& config);

// Replaces the file's contents by the 1495-byte record, keeping the file's
// owner, permissions and links (platform::ReplaceFile); a new file is
// readable and writable by the owner only, as it holds the MMC password.
// False when the file may not be written or writing failed; the old
// contents are then kept.
bool SaveConfig(const TConfigRec& config);
