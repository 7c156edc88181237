// TFileCollectionEx: the order of the program's file dialog lists: the
// parent entry ".." first, then by name; drive entries after directories.
#pragma once
#include "tv/file_collection.h"

class TFileCollectionEx : public TFileCollection {
 public:
  using TFileCollection::TFileCollection;
  // Equal names 0; ".." before all; a drive entry (faVolumeID) after every
  // other; otherwise the names' byte order.
  int Compare(const TSearchRec& a, const TSearchRec& b) const override;
};
