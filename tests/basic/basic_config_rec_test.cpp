// The basic build's 1084-byte configuration record at the byte level: where
// every field is stored, the defaults of a first start, the unused areas
// written back as read, and the mapping onto the shared settings.
#include "basic/basic_config_rec.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/link_mode.h"
#include "logging/log_file.h"
#include "tests/support/record_bytes.h"

namespace {

// Pins down the stored form of the basic configuration and its exchange with the shared settings.
// Bytes pass through DecodeBasicConfig into a TBasicConfigRec and through BasicToConfig into a
// TConfigRec; BasicFromConfig and EncodeBasicConfig lead back. The field table drives the layout
// test, and the later tests use hand-made images and records for defaults, damaged input and the
// mapping. BasicFromConfig updates an existing record, so the one that was read must be passed
// back to keep the areas that TConfigRec does not carry.
struct FieldCase {
  const char* field;
  // The fields leave no gaps: LogName at 4 takes 80 bytes, so LinkMode is at 84, and Unused356
  // with 728 bytes ends the record at 1084.
  std::size_t offset;
  // The value set must encode to something other than zero, or a field that was never written
  // would look the same.
  std::function<void(TBasicConfigRec&)> set;
  Bytes stored;  // its size is the field's size
};

// Words are stored low byte first, so 1016, which is 0x03F8, becomes F8 03. A string takes a
// length byte and then its full capacity: 79 characters fill 80 bytes.
const std::vector<FieldCase> kFieldCases = {
    {"VideoMode", 0, [](TBasicConfigRec& c) { c.VideoMode = 0x2103; }, {0x03, 0x21}},
    {"ComMode", 2, [](TBasicConfigRec& c) { c.ComMode = 0xFF80; }, {0x80, 0xFF}},
    {"LogName", 4, [](TBasicConfigRec& c) { c.LogName.Assign(std::string(79, 'L')); },
     Stored(std::string(79, 'L'), 80)},
    {"LinkMode", 84, [](TBasicConfigRec& c) { c.LinkMode = 1; }, {1}},
    {"Unused85", 85, [](TBasicConfigRec& c) { c.Unused85 = 0x55; }, {0x55}},
    {"RefreshFlags", 86, [](TBasicConfigRec& c) { c.RefreshFlags = 1; }, {1}},
    {"PrinterOn", 87, [](TBasicConfigRec& c) { c.PrinterOn = true; }, {1}},
    {"LogActive", 88, [](TBasicConfigRec& c) { c.LogActive = true; }, {1}},
    {"PortLabel", 89, [](TBasicConfigRec& c) { c.PortLabel.Assign("COM2"); }, Stored("COM2", 7)},
    {"SpeedLabel", 96, [](TBasicConfigRec& c) { c.SpeedLabel.Assign("1200"); }, Stored("1200", 7)},
    {"FramingLabel", 103, [](TBasicConfigRec& c) { c.FramingLabel.Assign("7E1"); },
     Stored("7E1", 7)},
    {"Unused110", 110, [](TBasicConfigRec& c) { c.Unused110.fill(0xA1); }, Bytes(160, 0xA1)},
    {"BatchName", 270, [](TBasicConfigRec& c) { c.BatchName.Assign(std::string(79, 'B')); },
     Stored(std::string(79, 'B'), 80)},
    {"Unused350", 350, [](TBasicConfigRec& c) { c.Unused350 = 0x35; }, {0x35}},
    {"SaverChoice", 351, [](TBasicConfigRec& c) { c.SaverChoice = 1016; }, {0xF8, 0x03}},
    {"VideoCommand", 353, [](TBasicConfigRec& c) { c.VideoCommand = 1516; }, {0xEC, 0x05}},
    {"MouseIrq", 355, [](TBasicConfigRec& c) { c.MouseIrq = 12; }, {12}},
    {"Unused356", 356, [](TBasicConfigRec& c) { c.Unused356.fill(0xC3); }, Bytes(728, 0xC3)},
};

TEST(BasicConfigRecTest, EveryFieldHasItsOffsetAndWidthAndNothingElseMoves) {
  for (const auto& f : kFieldCases) {
    // A new record for each field; the check below relies on its untouched fields encoding as
    // zeros.
    TBasicConfigRec rec;
    f.set(rec);
    BasicConfigBytes image = EncodeBasicConfig(rec);
    EXPECT_EQ(Slice(image, f.offset, f.stored.size()), f.stored) << f.field;
    for (std::size_t i = 0; i < kBasicConfigSize; ++i) {
      if (i < f.offset || i >= f.offset + f.stored.size()) {
        // ASSERT stops at the first stray byte, as a shifted field could otherwise report hundreds
        // of them.
        ASSERT_EQ(image[i], 0) << f.field << ": byte " << i << " outside the field";
      }
    }
    // The way back is checked on the whole record, so a field that is encoded but not decoded is
    // noticed too.
    EXPECT_EQ(DecodeBasicConfig(image), rec) << f.field;
  }
}

TEST(BasicConfigRecTest, TheDefaultsAreTwentyFiveLinesOnCom2At1200With7E1AndTheChaoticSaver) {
  TBasicConfigRec rec;
  // An old name shows that the defaults clear what was there: its length byte and its characters
  // must all encode as zero.
  rec.LogName.Assign("OLD.LOG");
  SetBasicConfigDefaults(rec);
  // Starts as all zeros, so every byte not set below, including the three label fields, is
  // expected to be zero.
  BasicConfigBytes expected{};
  expected[0] = 0x03;
  expected[2] = 0x80, expected[3] = 0xFF;
  expected[351] = 0xF8, expected[352] = 0x03;  // 1016
  expected[353] = 0xE6, expected[354] = 0x05;  // 1510
  EXPECT_EQ(EncodeBasicConfig(rec), expected);
}

TEST(BasicConfigRecTest, DamagedLengthBytesAreClampedToTheirFields) {
  // A length byte may claim more than its field holds. 255 becomes 79 for LogName and 6 for
  // PortLabel, which has 7 bytes with the length; 80 for BatchName is just one too many.
  BasicConfigBytes image{};
  image[4] = 0xFF;    // LogName
  image[89] = 0xFF;   // PortLabel
  image[270] = 0x50;  // BatchName: 80 > 79
  for (std::size_t i = 5; i < 84; ++i) image[i] = 'x';
  TBasicConfigRec rec = DecodeBasicConfig(image);
  EXPECT_EQ(rec.LogName.Length(), 79U);
  EXPECT_EQ(rec.PortLabel.Length(), 6U);
  EXPECT_EQ(rec.BatchName.Length(), 79U);
}

TEST(BasicConfigRecTest, TheSharedSettingsFollowTheRecordAndGoBackIntoIt) {
  TBasicConfigRec rec;
  SetBasicConfigDefaults(rec);
  rec.LogName.Assign("NIGHT.LOG");
  rec.LinkMode = 1;
  rec.BatchName.Assign("JOBS.SBT");
  rec.Unused356.fill(0x77);
  TConfigRec config;
  BasicToConfig(rec, config);
  EXPECT_EQ(config.ComMode, 0xFF80);
  EXPECT_EQ(config.VideoMode, 0x0003);
  // The defaults leave LogActive false, so the file mode here follows from the log name alone.
  EXPECT_EQ(config.LogMode, kLogModeFile) << "a chosen log resumes at every start";
  EXPECT_EQ(config.LinkMode, kLinkMpt);
  EXPECT_EQ(config.TermColumns, 161);
  EXPECT_EQ(config.SaverChoice, 1016);
  EXPECT_TRUE(config.MmcPassword.Str().empty()) << "the record holds no password";

  config.VideoMode = 0x2103;
  config.LogName.Assign("DAY.LOG");
  BasicFromConfig(config, rec);
  // The command is derived from the mode on the way back: 0x2103 replaces the default 1510 with
  // 1516.
  EXPECT_EQ(rec.VideoCommand, 1516);
  EXPECT_EQ(rec.LogName.Str(), "DAY.LOG");
  // Index 727 is the last of the area's 728 bytes and the last byte of the record, 356 + 727 =
  // 1083.
  EXPECT_EQ(rec.Unused356[727], 0x77) << "unused areas are written back as read";
}

TEST(BasicConfigRecTest, DamagedValuesBecomeOnesTheBasicBuildHas) {
  struct Case {
    std::uint8_t linkMode;
    std::uint16_t saver;
    std::uint8_t wantLink;
    std::uint16_t wantSaver;
  };
  const Case cases[] = {
      {0, 1014, kLinkMmc, 1014}, {1, 1015, kLinkMpt, 1015}, {2, 1017, kLinkMmc, 1016},
      {200, 0, kLinkMmc, 1016},  {1, 1023, kLinkMpt, 1016},
  };
  for (const Case& c : cases) {
    TBasicConfigRec rec;
    rec.LinkMode = c.linkMode;
    rec.SaverChoice = c.saver;
    TConfigRec config;
    BasicToConfig(rec, config);
    EXPECT_EQ(config.LinkMode, c.wantLink) << int(c.linkMode);
    EXPECT_EQ(config.SaverChoice, c.wantSaver) << c.saver;
    EXPECT_EQ(config.LogMode, kLogModeOff) << "no log without a name";
  }
}

}  // namespace
