// The program's own files under names that lead to a FIFO, /dev/zero, a
// directory or a device: each is a file that cannot be opened, read at once
// and without waiting, with the usual outcome of a missing file (defaults,
// empty histories, zero tables, logging off).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "core/ans_tables.h"
#include "core/config_file.h"
#include "core/history_file.h"
#include "logging/log_file.h"
#include "tests/logging/log_fixture.h"
#include "tests/support/odd_files.h"
#include "tv/history_list.h"

namespace {

class OddProgramFileTest : public LogTest {
 protected:
  OddProgramFileTest() { SetHistorySize(2048); }
  ~OddProgramFileTest() override {
    ClearHistory();
    SetHistorySize(kDefaultHistorySize);
  }
};

struct ProgramFile {
  const char* name;
  // Reads the file after it became odd; true when the outcome is that of a
  // missing file.
  std::function<bool()> readsAsMissing;
};

bool ConfigIsDefault() {
  TConfigRec config;
  config.ComMode = 0x1234;
  LoadConfig(config);
  TConfigRec defaults;
  SetConfigDefaults(defaults);
  return EncodeConfig(config) == EncodeConfig(defaults);
}

bool HistoryIsEmpty() {
  HistoryAdd(100, "DISPLAY-ALARM;");
  LoadHistoryFile();
  return HistoryCount(100) == 0;
}

bool AnsTablesAreZero() {
  TAnsTables tables;
  tables.AnsAction[0][1] = 7;
  LoadAnsTables(tables);
  static const TAnsTables kZero{};
  return std::memcmp(&tables, &kZero, sizeof tables) == 0;
}

bool LogStaysOff() {
  Config.LogName.Assign("SESSION.LOG");
  Config.LogMode = kLogModeFile;
  TLogFile log(nullptr);  // a log file needs no clock
  return Config.LogMode == kLogModeOff && !log.LogOpen();
}

TEST_F(OddProgramFileTest, EachProgramFileIsOneThatCannotBeOpened) {
  const ProgramFile files[] = {
      {kConfigFileName, ConfigIsDefault},
      {kHistoryFileName, HistoryIsEmpty},
      {kAnsFileName, AnsTablesAreZero},
      {"SESSION.LOG", LogStaysOff},
  };
  for (const ProgramFile& file : files) {
    for (const OddFile& odd : kOddFiles) {
      ASSERT_TRUE(MakeOddFile(file.name, odd.kind)) << file.name << " as " << odd.what;
      EXPECT_TRUE(file.readsAsMissing()) << file.name << " as " << odd.what;
    }
  }
}

// The log replaced by an odd file while it is open (found by the check that
// follows an editor's save) turns logging off without waiting.
TEST_F(OddProgramFileTest, TheLogReplacedByAnOddFileTurnsLoggingOff) {
  for (const OddFile& odd : kOddFiles) {
    UseLog("SESSION.LOG");
    std::filesystem::remove_all("SESSION.LOG");
    TLogFile log(&clock);
    log.OpenLog(kLogAppend);
    ASSERT_EQ(Config.LogMode, kLogModeFile) << odd.what;
    ASSERT_TRUE(MakeOddFile("SESSION.LOG", odd.kind)) << odd.what;
    log.FollowLogName();
    EXPECT_EQ(Config.LogMode, kLogModeOff) << odd.what;
  }
}

}  // namespace
