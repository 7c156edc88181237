/*
 * Keeps search records sorted and free of duplicate names, with Insert placing a record where a
 * binary search by Compare puts it.
 */
#include "tv/file_collection.h"

int CompareNames(const std::string& a, const std::string& b) {
  int c = a.compare(b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

int TFileCollection::Compare(const TSearchRec& a, const TSearchRec& b) const {
  if (a.Name == b.Name) return 0;
  if (a.Name == "..") return 1;
  if (b.Name == "..") return -1;
  if (a.IsDirectory() != b.IsDirectory()) return a.IsDirectory() ? 1 : -1;
  return CompareNames(a.Name, b.Name);
}

// Finds the first entry not below key; among 4 entries a key above them all gives index 4, the end
// of the list.
TSearchResult TFileCollection::Search(const TSearchRec& key) const {
  int lo = 0, hi = Count();
  while (lo < hi) {
    int mid = lo + (hi - lo) / 2;
    if (Compare(At(mid), key) < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  return {lo < Count() && Compare(At(lo), key) == 0, lo};
}

bool TFileCollection::Insert(TSearchRec item) {
  TSearchResult at = Search(item);
  return !at.found && AtInsert(at.index, std::move(item));
}
