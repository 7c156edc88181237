// Search records: the packed DOS time and the framework's file order.
#include "tv/search_rec.h"

#include <gtest/gtest.h>

#include "platform/directory.h"
#include "tv/file_collection.h"

TEST(SearchRec, PacksAndUnpacksDosTimes) {
  EXPECT_EQ(PackTime({1980, 1, 1, 0, 0, 0}), kNoTime);
  std::uint32_t t = PackTime({1996, 5, 3, 14, 5, 7});
  // The date fills the upper 16 bits: years since 1980 from bit 9, the month from bit 5, then the
  // day. 1996 is stored as 16.
  EXPECT_EQ(t >> 16, (16u << 9) | (5u << 5) | 3u);
  TDateTime back = UnpackTime(t);
  EXPECT_EQ(back.Year, 1996);
  EXPECT_EQ(back.Month, 5);
  EXPECT_EQ(back.Day, 3);
  EXPECT_EQ(back.Hour, 14);
  EXPECT_EQ(back.Min, 5);
  EXPECT_EQ(back.Sec, 6);  // two-second steps
}

TEST(SearchRec, ClampsTimesOutsideTheDosRange) {
  // The year has seven bits, so it runs from 1980 to 1980 + 127 = 2107. Each field is clamped by
  // itself and nothing carries over: month 13 becomes 12 and leaves the year alone.
  EXPECT_EQ(UnpackTime(PackTime({1970, 6, 1, 0, 0, 0})).Year, 1980);
  EXPECT_EQ(UnpackTime(PackTime({2200, 6, 1, 0, 0, 0})).Year, 2107);
  TDateTime odd = UnpackTime(PackTime({2000, 13, 40, 25, 61, 0}));
  EXPECT_EQ(odd.Month, 12);
  EXPECT_EQ(odd.Day, 31);
  EXPECT_EQ(odd.Hour, 23);
  EXPECT_EQ(odd.Min, 59);
}

TEST(SearchRec, RecordsOfEntriesMarkDirectoriesAndCapTheSize) {
  platform::DirEntry file{"big.dat", false, true, 5'000'000'000ull, {2001, 2, 3, 4, 5, 6}};
  TSearchRec r = SearchRecOf(file);
  EXPECT_EQ(r.Name, "big.dat");
  EXPECT_FALSE(r.IsDirectory());
  // The size field has 32 bits. Plain truncation would turn 5,000,000,000 into 705,032,704, so
  // larger sizes stop at the maximum.
  EXPECT_EQ(r.Size, 0xFFFFFFFFu);
  EXPECT_EQ(UnpackTime(r.Time).Year, 2001);
  platform::DirEntry dir{"sub", true, false, 4096, {}};
  EXPECT_TRUE(SearchRecOf(dir).IsDirectory());
}

TEST(FileCollection, OrdersFilesThenDirectoriesThenTheParent) {
  TFileCollection list(5, 5);
  auto add = [&list](const char* name, std::uint8_t attr) {
    TSearchRec r;
    r.Name = name;
    r.Attr = attr;
    return list.Insert(r);
  };
  add("..", faDirectory);
  add("zdir", faDirectory);
  add("b.txt", faArchive);
  add("Adir", faDirectory);
  add("a.txt", faArchive);
  add("B.TXT", faArchive);
  EXPECT_FALSE(add("a.txt", faArchive));  // one record per name
  std::vector<std::string> names;
  for (const TSearchRec& r : list) names.push_back(r.Name);
  // Names compare by character code, so "B.TXT" comes before "a.txt" and is a different record
  // from "b.txt".
  EXPECT_EQ(names, (std::vector<std::string>{"B.TXT", "a.txt", "b.txt", "Adir", "zdir", ".."}));
  TSearchRec key;
  key.Name = "b";
  key.Attr = faArchive;
  // No record is named "b", so the index is the place where it would go, just before "b.txt".
  EXPECT_EQ(list.Search(key).index, 2);
}
