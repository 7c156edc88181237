// TFileCollection: the search records of a file list, kept sorted: files by
// name, then directories by name, the parent entry ".." last. Subclasses
// choose another order by overriding Compare.
#pragma once
#include "tv/collection.h"
#include "tv/search_rec.h"
#include "tv/sorted_collection.h"

class TFileCollection : public TCollection<TSearchRec> {
 public:
  using TCollection::TCollection;

  // Negative when a comes before b, 0 for equal names, positive after.
  virtual int Compare(const TSearchRec& a, const TSearchRec& b) const;
  // Where key is, or would go.
  TSearchResult Search(const TSearchRec& key) const;
  // Inserts in order; a record whose name is present already is refused.
  bool Insert(TSearchRec item) override;
};

// Names compared by their bytes (unsigned): negative, 0 or positive.
int CompareNames(const std::string& a, const std::string& b);
