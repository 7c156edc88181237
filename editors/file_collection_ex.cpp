/*
 * Orders two entries by the first rule that separates them; testing equality first gives 0 for
 * ".." against itself.
 */
#include "editors/file_collection_ex.h"

int TFileCollectionEx::Compare(const TSearchRec& a, const TSearchRec& b) const {
  if (a.Name == b.Name) return 0;
  if (a.Name == "..") return -1;
  if (b.Name == "..") return 1;
  bool aDrive = (a.Attr & faVolumeID) != 0, bDrive = (b.Attr & faVolumeID) != 0;
  if (aDrive != bDrive) return aDrive ? 1 : -1;
  return CompareNames(a.Name, b.Name);
}
