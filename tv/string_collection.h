// TStringCollection: a sorted collection of CP437 texts in byte order.
#pragma once
#include <string>

#include "tv/sorted_collection.h"

// Orders texts by their bytes taken as unsigned values (CP437 order), a
// shorter text before a longer one that starts with it.
struct TStringCompare {
  int operator()(const std::string& a, const std::string& b) const { return a.compare(b); }
};

class TStringCollection : public TSortedCollection<std::string, TStringCompare> {
 public:
  using TSortedCollection::TSortedCollection;
};

extern template class TCollection<std::string>;
extern template class TSortedCollection<std::string, TStringCompare>;
