// The relation look-up: a relation by its five-digit ID or by part of its
// line in RID.CFG (REL subdirectory), its data file (name + ".dat", decoded)
// shown in a viewer window.
#pragma once
#include <optional>
#include <string>

#include "reference/lookup_dialog.h"
#include "reference/mmc_lookup.h"

class TTextLines;

extern TLookupInput RelationInput;

// The relation's name (characters 3 to 10) of the first decoded RID.CFG line
// that holds the five-digit paddedId and has at least ten characters.
std::optional<std::string> FindRelationById(TTextLines& rid, const std::string& paddedId);
// The decoded lines holding name, each with its first "|" made a blank; at
// most 2000. False when the list was cut short.
bool CollectRelationMatches(TTextLines& rid, const std::string& name, TStringCollection& matches);
// The data file of a relation name in dir; nullopt for a name that would
// reach outside dir (it holds a "/").
std::optional<std::string> RelationDataFile(const std::string& dir, const std::string& name);

TLookupResult RunRelationLookup();
TLookupResult RelationSearch(const TLookupInput& input, const std::string& dir);
