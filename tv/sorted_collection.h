// TSortedCollection<T, Compare>: a collection kept in the order of Compare,
// found by binary search, with or without equal items.
#pragma once
#include <algorithm>

#include "tv/collection.h"

// Where a key is, or would go, in a sorted collection.
struct TSearchResult {
  bool found = false;
  int index = 0;  // the first equal item when found, else the insertion point
};

// Compare is a function object int(const T& a, const T& b): negative when a
// comes before b, 0 when they are equal, positive when a comes after b.
template <class T, class Compare>
class TSortedCollection : public TCollection<T> {
 public:
  // duplicates false: an item equal to one present is refused.
  explicit TSortedCollection(int limit = 10, int delta = 10, bool duplicates = false)
      : TCollection<T>(limit, delta), Duplicates(duplicates) {}

  TSearchResult Search(const T& key) const {
    auto first = std::lower_bound(this->items_.begin(), this->items_.end(), key, Before());
    int index = static_cast<int>(first - this->items_.begin());
    return {first != this->items_.end() && compare_(*first, key) == 0, index};
  }
  // Inserts in order; with Duplicates the item goes after its equals. False
  // when an equal item is present and Duplicates is off, or when full.
  bool Insert(T item) override {
    TSearchResult at = Search(item);
    if (at.found && !Duplicates) return false;
    if (Duplicates) {
      auto after = std::upper_bound(this->items_.begin(), this->items_.end(), item, Before());
      at.index = static_cast<int>(after - this->items_.begin());
    }
    return this->AtInsert(at.index, std::move(item));
  }
  // Index of the first item equal to item by Compare, or -1.
  int IndexOf(const T& item) const {
    TSearchResult at = Search(item);
    return at.found ? at.index : -1;
  }

  bool Duplicates;

 private:
  auto Before() const {
    return [this](const T& a, const T& b) { return compare_(a, b) < 0; };
  }
  Compare compare_;
};
