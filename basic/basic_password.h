// Where the basic build keeps the MMC password: its record has no field for
// it, so it is a setting of the installation, the environment variable
// KORVELT_MMC_PASSWORD, read once at start and then removed. It has no built-in value and is
// never shown, logged or stored.
#pragma once
#include "core/config_rec.h"

inline constexpr char kPasswordVariable[] = "KORVELT_MMC_PASSWORD";

// config.MmcPassword := the variable's value (its first 12 characters), or
// empty without the variable. The variable leaves the environment, so no
// program the console starts (printer command, DOS shell) inherits it, and
// with a password the process is no longer dumpable (platform/secret_guard.h).
void LoadBasicPassword(TConfigRec& config);
