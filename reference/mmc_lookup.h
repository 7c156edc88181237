// The MMC command look-up: by reference number or by part of the mnemonic,
// the layout of the command found in a viewer window.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "reference/lookup_dialog.h"
#include "reference/mmc_files.h"

// What a look-up command came to: NoData when its files are missing (the
// caller shows ShowNoZentrix).
enum class TLookupResult { Done, NoData };

// The MMC look-up's input, kept for the run.
extern TLookupInput MmcInput;

// The record whose RefNumber is the number id stands for (decimal digits);
// nullopt when there is none, and for numbers above 65535.
std::optional<TMmcIndexRec> FindMmcById(TMmcIndexFile& index, const std::string& id);
// The match-list entry of rec: its mnemonic blank-padded to 26 characters,
// then RefNumber zero-padded to five digits.
std::string MmcMatchEntry(const TMmcIndexRec& rec);
// Adds the entries of the records whose mnemonic holds name to matches, at
// most 3000 of them; false when the list was cut short (full, or memory low).
bool CollectMmcMatches(TMmcIndexFile& index, const std::string& name, TStringCollection& matches);

// The look-up command with the dialog and its results (cmMmcInfo).
TLookupResult RunMmcLookup();
// The searches once the input is known, in the directory of the MMC files.
TLookupResult MmcSearch(const TLookupInput& input, const std::string& dir);
