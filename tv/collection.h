// TCollection<T>: a list of items owned by value (use std::unique_ptr<T> for
// polymorphic items) that grows by a step, or not at all, with the
// framework's indexed and searching operations.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

template <class T>
class TCollection {
 public:
  // Room for limit items; each growth adds delta places. With delta 0 the
  // capacity is fixed: inserting into a full collection fails.
  explicit TCollection(int limit = 10, int delta = 10)
      : limit_(std::max(0, limit)), delta_(std::max(0, delta)) {}
  virtual ~TCollection() = default;
  TCollection(const TCollection&) = default;
  TCollection(TCollection&&) noexcept = default;
  TCollection& operator=(const TCollection&) = default;
  TCollection& operator=(TCollection&&) noexcept = default;

  int Count() const { return static_cast<int>(items_.size()); }
  // Places available before the next growth (never below Count).
  int Limit() const { return limit_; }
  int Delta() const { return delta_; }
  // Sets the capacity, but not below Count.
  void SetLimit(int limit) { limit_ = std::max(limit, Count()); }

  // The item at index; index must be in 0..Count-1.
  T& At(int index) { return items_[Checked(index)]; }
  const T& At(int index) const { return items_[Checked(index)]; }
  // Replaces the item at index; false when index is outside 0..Count-1.
  bool AtPut(int index, T item) {
    if (index < 0 || index >= Count()) return false;
    items_[static_cast<std::size_t>(index)] = std::move(item);
    return true;
  }
  // Inserts before index (Count appends); false when index is outside
  // 0..Count or the collection is full and may not grow.
  bool AtInsert(int index, T item) {
    if (index < 0 || index > Count() || !MakeRoom()) return false;
    items_.insert(items_.begin() + index, std::move(item));
    return true;
  }
  // Takes the item at index out and hands it to the caller; nullopt when
  // index is outside 0..Count-1.
  std::optional<T> AtDelete(int index) {
    if (index < 0 || index >= Count()) return std::nullopt;
    std::optional<T> item(std::move(items_[static_cast<std::size_t>(index)]));
    items_.erase(items_.begin() + index);
    return item;
  }
  // Removes and destroys the item at index; false when there is none.
  bool AtFree(int index) { return AtDelete(index).has_value(); }
  // Destroys all items; the capacity stays.
  void FreeAll() { items_.clear(); }

  // Adds an item where the collection keeps it: at the end here, in order
  // in a sorted collection. False when it was refused.
  virtual bool Insert(T item) { return AtInsert(Count(), std::move(item)); }
  // Index of the first item equal to item, or -1.
  int IndexOf(const T& item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
  }

  // The first (last) item for which test returns true, or nullptr.
  template <class F>
  T* FirstThat(F test) {
    auto it = std::find_if(items_.begin(), items_.end(), test);
    return it == items_.end() ? nullptr : &*it;
  }
  template <class F>
  T* LastThat(F test) {
    auto it = std::find_if(items_.rbegin(), items_.rend(), test);
    return it == items_.rend() ? nullptr : &*it;
  }
  // Calls action for every item from the first to the last.
  template <class F>
  void ForEach(F action) {
    for (T& item : items_) action(item);
  }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 protected:
  std::vector<T> items_;

 private:
  std::size_t Checked(int index) const {
    // An index outside the collection is a programming error; it must not
    // reach memory outside the items.
    if (index < 0 || index >= Count()) std::abort();
    return static_cast<std::size_t>(index);
  }
  bool MakeRoom() {
    if (Count() < limit_) return true;
    if (delta_ == 0) return false;
    limit_ = Count() + delta_;
    return true;
  }

  int limit_;
  int delta_;
};
