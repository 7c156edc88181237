// Collections: indexed insertion and removal with results, fixed and growing
// capacity, ownership of pointer items, sorted insertion with and without
// duplicates, binary search, and the byte order of string collections.
#include "tv/collection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tv/string_collection.h"

namespace {

// Exercises the plain collection with strings, numbers and owning pointers, then the sorted
// collection and its string form. Operations that cannot be carried out report it through their
// result (false, -1, an empty optional or a null pointer) and leave the items as they were. Items
// and Tags flatten a collection through its iterators, so that a whole order can be compared at
// once. Keyed items carry a Tag the comparison ignores, which shows where equal keys end up.
std::vector<std::string> Items(const TCollection<std::string>& c) {
  return std::vector<std::string>(c.begin(), c.end());
}

TEST(CollectionTest, IndexedOperationsRefuseIndexesOutsideTheItems) {
  TCollection<std::string> c;
  EXPECT_TRUE(c.AtInsert(0, "b"));
  EXPECT_TRUE(c.AtInsert(0, "a"));
  // An index equal to the count appends: with a and b present, d goes in at 2, and c at 2 then
  // pushes d to 3. With four items, 5 is out of range.
  EXPECT_TRUE(c.AtInsert(2, "d"));
  EXPECT_TRUE(c.AtInsert(2, "c"));
  EXPECT_FALSE(c.AtInsert(5, "x"));
  EXPECT_FALSE(c.AtInsert(-1, "x"));
  EXPECT_EQ(Items(c), (std::vector<std::string>{"a", "b", "c", "d"}));

  EXPECT_TRUE(c.AtPut(1, "B"));
  // Unlike AtInsert, AtPut needs an existing item, so index 4 is refused while the count is 4.
  EXPECT_FALSE(c.AtPut(4, "x"));
  EXPECT_EQ(c.At(1), "B");
  EXPECT_EQ(c.IndexOf("c"), 2);
  EXPECT_EQ(c.IndexOf("x"), -1);

  EXPECT_EQ(c.AtDelete(0), std::optional<std::string>("a"));
  // Removing a has left three items, B, c and d, so index 3 is now one past the last.
  EXPECT_EQ(c.AtDelete(3), std::nullopt);
  EXPECT_TRUE(c.AtFree(2));
  EXPECT_FALSE(c.AtFree(2));
  EXPECT_EQ(Items(c), (std::vector<std::string>{"B", "c"}));
}

TEST(CollectionTest, AFixedCapacityRefusesTheItemBeyondItsLimit) {
  // The arguments are the starting limit and the number of places added when full; a delta of 0
  // fixes the capacity.
  TCollection<int> fixed(3, 0);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(fixed.Insert(i));
  EXPECT_FALSE(fixed.Insert(3));
  EXPECT_FALSE(fixed.AtInsert(0, 3));
  EXPECT_EQ(fixed.Count(), 3);
  EXPECT_EQ(fixed.Limit(), 3);
  // Room made by a removal can be used again.
  EXPECT_TRUE(fixed.AtFree(0));
  EXPECT_TRUE(fixed.Insert(9));
}

TEST(CollectionTest, AGrowingCollectionAddsDeltaPlacesWhenFull) {
  TCollection<int> c(2, 3);
  for (int i = 0; i < 2; ++i) c.Insert(i);
  EXPECT_EQ(c.Limit(), 2);
  // The third item finds both places taken, so the limit grows by the delta, from 2 to 5.
  EXPECT_TRUE(c.Insert(2));
  EXPECT_EQ(c.Limit(), 5);
  c.SetLimit(1);  // never below Count
  EXPECT_EQ(c.Limit(), 3);
  TCollection<int> none(0, 0);
  EXPECT_FALSE(none.Insert(1));
}

TEST(CollectionTest, FirstThatLastThatAndForEachVisitInOrder) {
  TCollection<int> c;
  for (int v : {4, 7, 2, 9, 6}) c.Insert(v);
  ASSERT_NE(c.FirstThat([](int v) { return v > 5; }), nullptr);
  EXPECT_EQ(*c.FirstThat([](int v) { return v > 5; }), 7);
  EXPECT_EQ(*c.LastThat([](int v) { return v > 5; }), 6);
  EXPECT_EQ(c.FirstThat([](int v) { return v > 100; }), nullptr);
  std::vector<int> seen;
  // The old value is recorded before the stored item is raised through the reference, so seen
  // holds the original numbers while the first item becomes 5.
  c.ForEach([&seen](int& v) { seen.push_back(v++); });
  EXPECT_EQ(seen, (std::vector<int>{4, 7, 2, 9, 6}));
  EXPECT_EQ(c.At(0), 5);
}

struct Counted {
  explicit Counted(int* deaths) : Deaths(deaths) {}
  // Counting in the destructor shows exactly when an item dies; the counter must outlive the
  // items.
  ~Counted() { ++*Deaths; }
  int* Deaths;
};

TEST(CollectionTest, PointerItemsAreOwnedAndHandedBackByAtDelete) {
  int deaths = 0;
  {
    TCollection<std::unique_ptr<Counted>> c;
    for (int i = 0; i < 3; ++i) c.Insert(std::make_unique<Counted>(&deaths));
    // The pointer moves out to the caller, so nothing is destroyed until taken is reset. AtFree,
    // in contrast, destroys its item at once, and the last item dies with the collection.
    std::optional<std::unique_ptr<Counted>> taken = c.AtDelete(0);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(deaths, 0);
    c.AtFree(0);
    EXPECT_EQ(deaths, 1);
    taken.reset();
    EXPECT_EQ(deaths, 2);
  }
  EXPECT_EQ(deaths, 3);
}

// An item sorted by Key only, so that equal keys can be told apart by Tag.
struct Keyed {
  int Key;
  char Tag;
};
struct ByKey {
  // The sign gives the order and zero means equal. The difference cannot overflow with the small
  // keys used here.
  int operator()(const Keyed& a, const Keyed& b) const { return a.Key - b.Key; }
};
using KeyedCollection = TSortedCollection<Keyed, ByKey>;

std::string Tags(const KeyedCollection& c) {
  std::string s;
  for (const Keyed& k : c) s.push_back(k.Tag);
  return s;
}

TEST(SortedCollectionTest, InsertKeepsOrderAndRefusesEqualKeysWithoutDuplicates) {
  KeyedCollection c;
  for (Keyed k : {Keyed{5, 'e'}, Keyed{1, 'a'}, Keyed{3, 'c'}, Keyed{9, 'i'}})
    EXPECT_TRUE(c.Insert(k));
  EXPECT_FALSE(c.Insert(Keyed{3, 'X'}));
  // The c in third place shows that the refused item did not replace the one already there.
  EXPECT_EQ(Tags(c), "acei");
}

TEST(SortedCollectionTest, WithDuplicatesAnEqualKeyGoesAfterItsEquals) {
  // The third argument admits equal keys. The three items with key 3 keep their order of arrival,
  // a, b, c, between x (1) and y (5).
  KeyedCollection c(10, 10, true);
  for (Keyed k : {Keyed{3, 'a'}, Keyed{1, 'x'}, Keyed{3, 'b'}, Keyed{5, 'y'}, Keyed{3, 'c'}})
    c.Insert(k);
  EXPECT_EQ(Tags(c), "xabcy");
  EXPECT_EQ(c.Search(Keyed{3, '?'}).index, 1);  // the first of the equals
  EXPECT_EQ(c.IndexOf(Keyed{3, '?'}), 1);
}

TEST(SortedCollectionTest, SearchReportsTheIndexOrTheInsertionPoint) {
  KeyedCollection c;
  for (int key : {10, 20, 30}) c.Insert(Keyed{key, ' '});
  struct Case {
    int key;
    bool found;
    int index;
  };
  // For a missing key the index is where it would be inserted: 15 belongs at 1, between 10 and 20,
  // and 35 at 3, behind the last item.
  const Case cases[] = {
      {5, false, 0}, {10, true, 0}, {15, false, 1}, {30, true, 2}, {35, false, 3}};
  for (const Case& k : cases) {
    TSearchResult r = c.Search(Keyed{k.key, ' '});
    EXPECT_EQ(r.found, k.found) << k.key;
    EXPECT_EQ(r.index, k.index) << k.key;
  }
  EXPECT_EQ(KeyedCollection().Search(Keyed{1, ' '}).index, 0);
}

TEST(SortedCollectionTest, InsertThroughTheBaseKeepsTheOrder) {
  TStringCollection strings;
  // Inserting through the base type must still reach the sorted insertion; plain appending would
  // leave m, c, x.
  TCollection<std::string>& base = strings;
  base.Insert("m");
  base.Insert("c");
  base.Insert("x");
  EXPECT_EQ(Items(strings), (std::vector<std::string>{"c", "m", "x"}));
}

TEST(StringCollectionTest, TextsAreOrderedByUnsignedBytes) {
  TStringCollection c;
  // The literal is split after \xFF because the a that follows would otherwise be read as part of
  // the hex escape. Compared as signed characters, \x80 and \xFF would sort before B.
  for (const char* s : {"b", "\x80", "abc", "B", "ab", "",
                        "\xFF"
                        "a",
                        "a\x01"})
    c.Insert(s);
  EXPECT_EQ(Items(c), (std::vector<std::string>{"", "B", "a\x01", "ab", "abc", "b", "\x80",
                                                "\xFF"
                                                "a"}));
  EXPECT_TRUE(c.Search("abc").found);
  EXPECT_FALSE(c.Search("abd").found);
}

TEST(StringCollectionTest, AFullFixedStringCollectionDropsNewTextsAndDuplicates) {
  TStringCollection c(3, 0);
  EXPECT_TRUE(c.Insert("one"));
  // Refused as a duplicate while there is still room; ten is refused later because all three
  // places are taken.
  EXPECT_FALSE(c.Insert("one"));
  EXPECT_TRUE(c.Insert("two"));
  EXPECT_TRUE(c.Insert("six"));
  EXPECT_FALSE(c.Insert("ten"));
  EXPECT_EQ(Items(c), (std::vector<std::string>{"one", "six", "two"}));
}

}  // namespace
