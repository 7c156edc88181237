// The string collections are compiled once here for the whole framework.
#include "tv/string_collection.h"

template class TCollection<std::string>;
template class TSortedCollection<std::string, TStringCompare>;
