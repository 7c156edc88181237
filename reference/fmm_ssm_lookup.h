// The FMM/SSM look-up: the lines of FMM.IDX and SSM.IDX (IDS subdirectory)
// with a given five-digit ID, or holding a given text anywhere, formatted
// into KORVELT.$$$ and shown in a viewer window.
#pragma once
#include <string>
#include <vector>

#include "reference/lookup_dialog.h"
#include "reference/mmc_lookup.h"

class TTextLines;

extern TLookupInput FmmSsmInput;

// The result lines for a search by the five-digit paddedId: "FFM" then
// FormatIdLine for each FMM.IDX line beginning with it, then "SSM" and the
// SSM.IDX lines.
std::vector<std::string> FmmSsmById(TTextLines& fmm, TTextLines& ssm, const std::string& paddedId);
// The result lines for a search by text: "FFM " and "SSM " before each line
// that holds name anywhere.
std::vector<std::string> FmmSsmByName(TTextLines& fmm, TTextLines& ssm, const std::string& name);

TLookupResult RunFmmSsmLookup();
TLookupResult FmmSsmSearch(const TLookupInput& input, const std::string& dir);
