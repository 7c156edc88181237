// The basic build's KORVELT.CFG on disk: a missing file is created empty at
// once, a short one is left alone, a full one is read, and the record written
// at exit is 1084 bytes, owner-only, with the unused areas kept.
#include "basic/basic_config_file.h"

#include "core/config_file.h"
#include "tests/support/temp_dir_fixture.h"

namespace {

using BasicConfigFileTest = TempDirTest;

TEST_F(BasicConfigFileTest, AMissingFileIsCreatedEmptyAtOnceAndTheDefaultsApply) {
  TBasicConfigRec rec;
  TConfigRec config;
  LoadBasicConfig(rec, config);
  ASSERT_TRUE(std::filesystem::exists(kConfigFileName));
  EXPECT_EQ(ReadFile(kConfigFileName).size(), 0U);
  EXPECT_EQ(Mode(kConfigFileName), 0600U);
  EXPECT_EQ(config.VideoMode, 0x0003);
  EXPECT_EQ(config.ComMode, 0xFF80);
  EXPECT_EQ(config.SaverChoice, 1016);
}

TEST_F(BasicConfigFileTest, AShortFileGivesTheDefaultsAndIsLeftAsItIs) {
  WriteFile(kConfigFileName, Bytes(1083, 0x11));
  TBasicConfigRec rec;
  TConfigRec config;
  LoadBasicConfig(rec, config);
  EXPECT_EQ(config.ComMode, 0xFF80);
  EXPECT_EQ(ReadFile(kConfigFileName), Bytes(1083, 0x11));
}

TEST_F(BasicConfigFileTest, ARecordIsReadAndWrittenBackWithItsUnusedAreas) {
  TBasicConfigRec stored;
  SetBasicConfigDefaults(stored);
  stored.LogName.Assign("NIGHT.LOG");
  stored.Unused110.fill(0x5A);
  stored.Unused356.fill(0xA5);
  BasicConfigBytes image = EncodeBasicConfig(stored);
  Bytes longer(image.begin(), image.end());
  longer.resize(1200, 0xEE);  // a longer file is accepted
  WriteFile(kConfigFileName, longer);
  const unsigned mode = Mode(kConfigFileName);

  TBasicConfigRec rec;
  TConfigRec config;
  LoadBasicConfig(rec, config);
  EXPECT_EQ(config.LogName.Str(), "NIGHT.LOG");
  config.ComMode = 0xFF90;
  ASSERT_TRUE(SaveBasicConfig(rec, config, true, 1));

  Bytes written = ReadFile(kConfigFileName);
  ASSERT_EQ(written.size(), kBasicConfigSize);
  EXPECT_EQ(Mode(kConfigFileName), mode) << "the file keeps its permissions";
  TBasicConfigRec back = DecodeBasicConfig(
      std::span<const std::uint8_t, kBasicConfigSize>(written.data(), kBasicConfigSize));
  EXPECT_EQ(back.ComMode, 0xFF90);
  EXPECT_TRUE(back.LogActive);
  EXPECT_EQ(back.RefreshFlags, 1);
  EXPECT_EQ(back.Unused110, stored.Unused110);
  EXPECT_EQ(back.Unused356, stored.Unused356);
}

}  // namespace
