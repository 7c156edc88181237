// KORVELT.CFG on disk: defaults for a missing, short or unreadable file, a
// longer file read and written back whole, and a replacement that never
// leaves a truncated file (the file's identity: program_files_test.cpp).
#include "core/config_file.h"

#include <sys/prctl.h>

#include <filesystem>

#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir_fixture.h"

namespace {

// A record with something in every part of the image, Reserved included.
TConfigRec Sample() {
  TConfigRec c;
  SetConfigDefaults(c);
  // The two bytes differ, so a swapped or lost byte would show in the image.
  c.ComMode = 0xFF02;
  c.LogName.Assign("NIGHT.LOG");
  c.MmcPassword.Assign("PW12");
  c.Tools[9].FileName.Assign("/usr/bin/tool");
  // Neighbouring bytes differ, so a shifted or partly copied Reserved area fails the comparison.
  for (std::size_t i = 0; i < kReservedSize; ++i)
    c.Reserved[i] = static_cast<std::uint8_t>(0x80 + i);
  return c;
}

// Records are compared in their encoded form, which covers whatever reaches the file, Reserved
// included.
Bytes Image(const TConfigRec& c) {
  ConfigBytes image = EncodeConfig(c);
  return Bytes(image.begin(), image.end());
}

TConfigRec Defaults() {
  TConfigRec c;
  SetConfigDefaults(c);
  return c;
}

using ConfigFileTest = TempDirTest;

TEST_F(ConfigFileTest, ARecordWithAPasswordMakesTheProcessNotDumpable) {
  for (const char* password : {"", "PW12"}) {
    SCOPED_TRACE(password);
    // The flag belongs to the whole process, so each round sets it again; otherwise a cleared flag
    // from earlier would decide the result.
    prctl(PR_SET_DUMPABLE, 1, 0, 0, 0);
    TConfigRec saved = Defaults();
    saved.MmcPassword.Assign(password);
    ASSERT_TRUE(SaveConfig(saved));
    TConfigRec config;
    LoadConfig(config);
    EXPECT_EQ(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), *password == '\0' ? 1 : 0);
  }
  // Later tests in the same process must not inherit the cleared flag.
  prctl(PR_SET_DUMPABLE, 1, 0, 0, 0);
}

TEST_F(ConfigFileTest, AMissingFileGivesTheDefaults) {
  // Loading into a filled record shows that the defaults replace old values; a load that left the
  // record untouched would fail.
  TConfigRec config = Sample();
  LoadConfig(config);
  EXPECT_EQ(Image(config), Image(Defaults()));
}

TEST_F(ConfigFileTest, OnlyAFileOfAtLeastTheRecordSizeIsRead) {
  struct Case {
    std::size_t size;
    bool read;
  };
  const Case cases[] = {{0, false}, {1, false}, {1494, false}, {1495, true}, {1600, true}};
  Bytes sample = Image(Sample());
  for (const auto& c : cases) {
    Bytes file = sample;
    // Sizes below 1495 cut the sample short, and 1600 adds 105 bytes of 0x5A that must not disturb
    // the record.
    file.resize(c.size, 0x5A);
    WriteFile(kConfigFileName, file);
    TConfigRec config;
    LoadConfig(config);
    EXPECT_EQ(Image(config), c.read ? sample : Image(Defaults())) << c.size << " bytes";
  }
}

TEST_F(ConfigFileTest, ALongerFileIsWrittenBackAsOneRecordWithItsReservedBytes) {
  Bytes file = Image(Sample());
  file.resize(1600, 0x5A);
  WriteFile(kConfigFileName, file);
  TConfigRec config;
  LoadConfig(config);
  ASSERT_TRUE(SaveConfig(config));
  // The expected file is the first 1495 bytes of the old one: the filler is gone, the sample's
  // Reserved bytes remain.
  file.resize(kConfigSize);
  EXPECT_EQ(ReadFile(kConfigFileName), file);
}

TEST_F(ConfigFileTest, AnUnreadableFileGivesTheDefaults) {
  // A directory of that name exists but can't be read as a file, whatever rights the test runs
  // with.
  std::filesystem::create_directory(kConfigFileName);
  TConfigRec config = Sample();
  LoadConfig(config);
  EXPECT_EQ(Image(config), Image(Defaults()));
}

TEST_F(ConfigFileTest, AFirstStartWritesTheDefaultRecordOfExactly1495Bytes) {
  TConfigRec config;
  LoadConfig(config);
  ASSERT_TRUE(SaveConfig(config));
  Bytes file = ReadFile(kConfigFileName);
  ASSERT_EQ(file.size(), kConfigSize);
  EXPECT_EQ(file, Image(Defaults()));
  // The tail from offset 1462 is 1495 - 1462 = 33 bytes, all zero in a default record.
  EXPECT_EQ(Bytes(file.begin() + 1462, file.end()), Bytes(33, 0));
}

TEST_F(ConfigFileTest, SavedRecordLoadsBackTheSame) {
  ASSERT_TRUE(SaveConfig(Sample()));
  TConfigRec config;
  LoadConfig(config);
  EXPECT_EQ(Image(config), Image(Sample()));
}

TEST_F(ConfigFileTest, AFailedReplaceLeavesNoTemporaryFile) {
  std::filesystem::create_directory(kConfigFileName);  // nothing can be renamed over it
  EXPECT_FALSE(SaveConfig(Sample()));
  EXPECT_EQ(Entries(), (std::set<std::string>{kConfigFileName}));
  EXPECT_TRUE(std::filesystem::is_directory(kConfigFileName));
}

TEST_F(ConfigFileTest, AWriteThatRunsOutOfSpaceKeepsTheOldFileWhole) {
  WriteFile(kConfigFileName, Image(Defaults()));
  bool saved;
  {
    // 512 bytes are too few for the 1495 of a record, so the write fails partway. The inner block
    // ends the limit before the checks run.
    FileSizeLimit limit(512);
    saved = SaveConfig(Sample());
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(ReadFile(kConfigFileName), Image(Defaults()));
  EXPECT_EQ(Entries(), (std::set<std::string>{kConfigFileName}));
}

}  // namespace
