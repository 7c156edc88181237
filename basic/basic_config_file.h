// The basic build's KORVELT.CFG in the current directory: read at start into
// BasicConfig and Config, written back from them at exit.
#pragma once
#include "basic/basic_config_rec.h"
#include "core/config_rec.h"

// The record as read, with its unused areas; the application keeps it for
// the whole run so that they are written back unchanged.
inline TBasicConfigRec BasicConfig;

// Reads the first 1084 bytes of KORVELT.CFG into rec (a longer file is
// accepted). Without a file, an empty one is created at once (owner-only)
// and rec gets the defaults; a shorter or unreadable file also gives the
// defaults and is left as it is. config is then set from rec.
void LoadBasicConfig(TBasicConfigRec& rec, TConfigRec& config);

// Replaces KORVELT.CFG by the 1084-byte record of rec updated from config,
// with logActive and refreshFlags as the run leaves them; owner-only, by a
// temporary file renamed over the old one. False when writing failed.
bool SaveBasicConfig(TBasicConfigRec& rec, const TConfigRec& config, bool logActive,
                     std::uint8_t refreshFlags);
