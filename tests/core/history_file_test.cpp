// KORVELT.HIS on disk: the input histories kept in the buffer's stored form,
// and empty histories for a missing, unreadable or damaged file.
#include "core/history_file.h"

#include <filesystem>

#include "tests/support/temp_dir_fixture.h"
#include "tv/history_list.h"

namespace {

// The histories are shared by the whole test program, so the fixture sets a size of 2048 for its
// test and puts the default size back afterwards.
class HistoryFileTest : public TempDirTest {
 protected:
  HistoryFileTest() { SetHistorySize(2048); }
  ~HistoryFileTest() override { SetHistorySize(kDefaultHistorySize); }

  // The entry for history 101 stands between the two for 100, so lookups must pick by number and
  // not by position alone.
  static void AddSamples() {
    HistoryAdd(100, "DISPLAY-ALARM;");
    HistoryAdd(101, "/data/zentrix");
    HistoryAdd(100, "STAT-LINE:4;");
  }
  static void ExpectSamples() {
    // Index 0 is the newest entry. The count is asserted first so that the texts are read only
    // when both exist.
    ASSERT_EQ(HistoryCount(100), 2);
    EXPECT_EQ(HistoryStr(100, 0), "STAT-LINE:4;");
    EXPECT_EQ(HistoryStr(100, 1), "DISPLAY-ALARM;");
    EXPECT_EQ(HistoryStr(101, 0), "/data/zentrix");
  }
};

TEST_F(HistoryFileTest, StoresTheLengthWordAndBufferAndLoadsThemBack) {
  AddSamples();
  ASSERT_TRUE(StoreHistoryFile());
  Bytes file = ReadFile(kHistoryFileName);
  EXPECT_EQ(file, StoreHistory());
  ASSERT_GE(file.size(), 2u);
  // The first two bytes hold the length of the buffer behind them, low byte first and without
  // themselves: a file of 300 bytes would begin with 2Ah 01h for 298.
  EXPECT_EQ(file[0] | file[1] << 8, static_cast<int>(file.size()) - 2);

  // Without clearing, the samples still in memory would pass the check even if nothing were
  // loaded.
  ClearHistory();
  LoadHistoryFile();
  ExpectSamples();
}

TEST_F(HistoryFileTest, AMissingFileGivesEmptyHistories) {
  AddSamples();
  LoadHistoryFile();
  EXPECT_EQ(HistoryCount(100), 0);
  EXPECT_EQ(HistoryCount(101), 0);
}

TEST_F(HistoryFileTest, AnUnreadableFileGivesEmptyHistories) {
  AddSamples();
  std::filesystem::create_directory(kHistoryFileName);
  LoadHistoryFile();
  EXPECT_EQ(HistoryCount(100), 0);
  // The directory blocks the replacement as well, and the failed store must leave no temporary
  // file.
  EXPECT_FALSE(StoreHistoryFile());
  EXPECT_EQ(Entries(), (std::set<std::string>{kHistoryFileName}));
}

TEST_F(HistoryFileTest, ACutFileKeepsTheEntriesBeforeTheCut) {
  AddSamples();
  Bytes stored = StoreHistory();
  // The oldest entry is stored last, so the cut hits only that one. It must vanish whole instead
  // of coming back shortened, while the length word still gives the old size.
  stored.resize(stored.size() - 3);  // into the oldest entry, "DISPLAY-ALARM;"
  WriteFile(kHistoryFileName, stored);
  ClearHistory();
  LoadHistoryFile();
  ASSERT_EQ(HistoryCount(100), 1);
  EXPECT_EQ(HistoryStr(100, 0), "STAT-LINE:4;");
  EXPECT_EQ(HistoryStr(101, 0), "/data/zentrix");
}

TEST_F(HistoryFileTest, StoringReplacesTheOldFile) {
  // The old file is longer than the 2048-byte history, so writing over it without truncation would
  // leave AAh bytes at the end.
  WriteFile(kHistoryFileName, Bytes(5000, 0xAA));
  AddSamples();
  ASSERT_TRUE(StoreHistoryFile());
  EXPECT_EQ(ReadFile(kHistoryFileName), StoreHistory());
  EXPECT_EQ(Entries(), (std::set<std::string>{kHistoryFileName}));
}

}  // namespace
