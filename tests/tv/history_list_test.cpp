// The history buffer: its stored byte layout, move-to-front, dropping the
// oldest entries when full, separate lists, and loading damaged input safely.
#include "tv/history_list.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Entries = std::vector<std::pair<int, std::string>>;

// The history is shared by the whole process and not owned by the fixture, so a test starts from
// an empty buffer of the default size and puts that state back when it ends. Otherwise the tiny
// sizes some tests set would reach the next ones.
class HistoryListTest : public ::testing::Test {
 protected:
  // Setting the size also empties the history, so no separate clearing is needed.
  HistoryListTest() { SetHistorySize(kDefaultHistorySize); }
  ~HistoryListTest() override { SetHistorySize(kDefaultHistorySize); }

  // All texts of list id, newest first.
  static std::vector<std::string> List(std::uint8_t id) {
    std::vector<std::string> texts;
    for (int i = 0; i < HistoryCount(id); ++i) texts.push_back(HistoryStr(id, i));
    return texts;
  }
  // The entries of the stored form, newest first, as (list, text).
  static Entries StoredEntries() {
    Bytes b = StoreHistory();
    Entries e;
    // The first entry starts at 3, after the two bytes of the length word and the leading zero. An
    // entry is a mark byte, the list, the text's length and the text, so the next one is 3 plus
    // that length further on. In the first test's bytes the walk goes 3, 9, 14 and stops at 18,
    // the end.
    for (std::size_t at = 3; at + 3 <= b.size(); at += 3 + b[at + 2])
      e.emplace_back(b[at + 1], std::string(b.begin() + static_cast<long>(at) + 3,
                                            b.begin() + static_cast<long>(at) + 3 + b[at + 2]));
    return e;
  }
};

TEST_F(HistoryListTest, StoresTheBufferAsLengthWordThenEntriesNewestFirst) {
  HistoryAdd(2, "X");
  HistoryAdd(1, "AB");
  HistoryAdd(2, "cde");
  // The length word has its low byte first and does not count itself: 1 for the leading zero plus
  // entries of 6, 5 and 4 bytes make 16.
  const Bytes expected = {0x10, 0x00,                       // N = 16
                          0x00,                             // the buffer's leading zero
                          0x00, 0x02, 0x03, 'c', 'd', 'e',  // newest
                          0x00, 0x01, 0x02, 'A', 'B', 0x00, 0x02, 0x01, 'X'};  // oldest
  EXPECT_EQ(StoreHistory(), expected);
}

TEST_F(HistoryListTest, AnEmptyHistoryStoresOneZeroByte) {
  // Even without entries the leading zero is counted, so N is 1 and not 0.
  EXPECT_EQ(StoreHistory(), (Bytes{0x01, 0x00, 0x00}));
}

TEST_F(HistoryListTest, ListsAreKeptApartAndIndexZeroIsTheNewest) {
  HistoryAdd(100, "first");
  HistoryAdd(101, "other");
  HistoryAdd(100, "second");
  EXPECT_EQ(List(100), (std::vector<std::string>{"second", "first"}));
  EXPECT_EQ(List(101), (std::vector<std::string>{"other"}));
  EXPECT_EQ(HistoryCount(102), 0);
  // List 100 holds indexes 0 and 1; an index past the end or below zero yields an empty text.
  EXPECT_EQ(HistoryStr(100, 2), "");
  EXPECT_EQ(HistoryStr(100, -1), "");
}

TEST_F(HistoryListTest, AddingATextAlreadyInTheListMovesItToTheFront) {
  HistoryAdd(1, "a");
  HistoryAdd(1, "b");
  HistoryAdd(2, "a");
  HistoryAdd(1, "c");
  HistoryAdd(1, "a");
  EXPECT_EQ(List(1), (std::vector<std::string>{"a", "c", "b"}));
  EXPECT_EQ(List(2), (std::vector<std::string>{"a"}));  // the same text in another list stays
  // Before the last add the order was c, the "a" of list 2, b, the "a" of list 1. Only that last
  // one moves to the front, and the others keep their order across both lists.
  EXPECT_EQ(StoredEntries(), (Entries{{1, "a"}, {1, "c"}, {2, "a"}, {1, "b"}}));
}

TEST_F(HistoryListTest, EmptyTextsAreNotStoredAndLongTextsAreCut) {
  HistoryAdd(1, "");
  EXPECT_EQ(HistoryCount(1), 0);
  HistoryAdd(1, std::string(300, 'x'));
  // The length is stored in a single byte, so 255 characters are the most an entry can hold.
  EXPECT_EQ(HistoryStr(1, 0), std::string(255, 'x'));
}

TEST_F(HistoryListTest, WhenFullTheOldestEntriesOfAllListsAreDropped) {
  // Each such entry takes 3 bytes of header and 3 of text, and the leading zero takes one more, so
  // 19 bytes are exactly full.
  SetHistorySize(1 + 3 * 6);  // room for three entries of three characters
  HistoryAdd(1, "aaa");
  HistoryAdd(2, "bbb");
  HistoryAdd(1, "ccc");
  EXPECT_EQ(StoredEntries(), (Entries{{1, "ccc"}, {2, "bbb"}, {1, "aaa"}}));
  HistoryAdd(2, "ddd");
  // The new text goes into list 2, yet the entry dropped is from list 1: age alone decides.
  EXPECT_EQ(StoredEntries(), (Entries{{2, "ddd"}, {1, "ccc"}, {2, "bbb"}}));
  // A longer text drops as many old entries as it needs.
  HistoryAdd(1, "eeeeeeeee");
  // Nine characters need 12 bytes. With the leading zero and "ddd" that makes 19, so both "ccc"
  // and "bbb" have to go.
  EXPECT_EQ(StoredEntries(), (Entries{{1, "eeeeeeeee"}, {2, "ddd"}}));
  // The two bytes of the length word are not part of the buffer, so they are taken off before
  // comparing.
  EXPECT_LE(StoreHistory().size() - 2, HistoryBufferSize());
}

TEST_F(HistoryListTest, ATextTooLongForTheWholeBufferIsNotStored) {
  SetHistorySize(10);
  HistoryAdd(1, "abc");
  HistoryAdd(1, "abcdefg");  // 1 + 3 + 7 > 10
  // A text that cannot fit is turned away before anything is dropped to make room for it.
  EXPECT_EQ(List(1), (std::vector<std::string>{"abc"}));
  // 1 + 3 + 6 is 10, so the text fits only once "abc" has been dropped.
  HistoryAdd(1, "abcdef");  // exactly fills the buffer
  EXPECT_EQ(List(1), (std::vector<std::string>{"abcdef"}));
}

TEST_F(HistoryListTest, SettingTheSizeClearsTheHistory) {
  HistoryAdd(1, "a");
  SetHistorySize(2048);
  EXPECT_EQ(HistoryBufferSize(), 2048u);
  EXPECT_EQ(HistoryCount(1), 0);
}

TEST_F(HistoryListTest, AStoredHistoryLoadsBackUnchanged) {
  HistoryAdd(100, "DISPLAY-TIME;");
  HistoryAdd(120, "C:\\TOOLS");
  // Bytes above 0x7F must come back unchanged.
  HistoryAdd(100, "\x80\xFF");
  Bytes stored = StoreHistory();
  // Without this the comparison would also succeed if loading did nothing.
  ClearHistory();
  EXPECT_TRUE(LoadHistory(stored));
  EXPECT_EQ(StoreHistory(), stored);
  EXPECT_EQ(List(100), (std::vector<std::string>{"\x80\xFF", "DISPLAY-TIME;"}));
}

struct DamagedCase {
  const char* name;
  Bytes input;
  Entries kept;
};

TEST_F(HistoryListTest, DamagedInputKeepsOnlyTheWholeEntriesBeforeTheDamage) {
  // N decides where the data ends, even when more bytes follow. In the case of the length byte
  // running past N, the second entry's header ends exactly at N = 8, so its text is cut although
  // three more bytes are there. A wrong leading byte and an empty entry do not stop the reading.
  const DamagedCase cases[] = {
      {"no bytes", {}, {}},
      {"half a length word", {0x05}, {}},
      {"N zero", {0x00, 0x00}, {}},
      {"N beyond the bytes given, last entry cut",
       {0x20, 0x00, 0x00, 0x00, 0x01, 0x01, 'a', 0x00, 0x02, 0x05, 'b', 'c'},
       {{1, "a"}}},
      {"length byte running past N",
       {0x08, 0x00, 0x00, 0x00, 0x01, 0x01, 'a', 0x00, 0x01, 0x09, 'x', 'y', 'z'},
       {{1, "a"}}},
      {"missing mark byte",
       {0x09, 0x00, 0x00, 0x00, 0x01, 0x01, 'a', 0x07, 0x01, 0x01, 'b'},
       {{1, "a"}}},
      {"entry header cut", {0x06, 0x00, 0x00, 0x00, 0x01, 0x01, 'a', 0x00}, {{1, "a"}}},
      {"leading byte not zero", {0x05, 0x00, 0x33, 0x00, 0x04, 0x01, 'q'}, {{4, "q"}}},
      {"empty entry skipped",
       {0x08, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x02, 0x01, 'r'},
       {{2, "r"}}},
  };
  for (const DamagedCase& c : cases) {
    // An entry from before the load must never show up afterwards: loading replaces the history
    // even when the input yields nothing.
    HistoryAdd(9, "before");
    LoadHistory(c.input);
    EXPECT_EQ(StoredEntries(), c.kept) << c.name;
  }
}

TEST_F(HistoryListTest, LoadTellsWhetherTheInputWasIntact) {
  EXPECT_TRUE(LoadHistory(Bytes{0x05, 0x00, 0x00, 0x00, 0x01, 0x01, 'a'}));
  // The entry itself is whole, but N promises 6 bytes and only 5 follow, so the input does not
  // count as intact.
  EXPECT_FALSE(LoadHistory(Bytes{0x06, 0x00, 0x00, 0x00, 0x01, 0x01, 'a'}));
  EXPECT_FALSE(LoadHistory(Bytes{0x05, 0x00, 0x00, 0x00, 0x01, 0x02, 'a'}));
}

TEST_F(HistoryListTest, NBeyondTheBufferSizeIsClamped) {
  SetHistorySize(8);
  // Two entries of 5 bytes: only the first fits into 8 bytes.
  Bytes input = {0x0B, 0x00, 0x00, 0x00, 0x01, 0x02, 'a', 'b', 0x00, 0x01, 0x02, 'c', 'd'};
  // N is 11, that is 1 + 5 + 5. Cut to 8, it leaves 2 bytes after the first entry, too few even
  // for a header, and the loss is reported as damage.
  EXPECT_FALSE(LoadHistory(input));
  EXPECT_EQ(StoredEntries(), (Entries{{1, "ab"}}));
  EXPECT_LE(StoreHistory().size() - 2, HistoryBufferSize());
}

TEST_F(HistoryListTest, RandomInputNeverBreaksTheBuffer) {
  // The fixed seed gives the same inputs on every run, so the round number printed on a failure is
  // enough to find the input again.
  std::mt19937 rng(12345);
  for (int round = 0; round < 2000; ++round) {
    Bytes input(rng() % 40);
    // Mark bytes must be zero, so zeros are made far more frequent than chance would; otherwise
    // hardly any input would get past its first entry.
    for (auto& b : input) b = static_cast<std::uint8_t>(rng() % 4 == 0 ? 0 : rng());
    if (input.size() >= 2) input[1] = 0;  // keep N small enough to matter
    LoadHistory(input);
    // Whatever was kept is a well-formed buffer that stores and loads again.
    Bytes stored = StoreHistory();
    // Loading is allowed to reject the random input, but never what StoreHistory itself has
    // written.
    ASSERT_TRUE(LoadHistory(stored)) << round;
    ASSERT_EQ(StoreHistory(), stored) << round;
    HistoryAdd(1, "new");
    ASSERT_EQ(HistoryStr(1, 0), "new");
  }
}

}  // namespace
