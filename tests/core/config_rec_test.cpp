// The 1495-byte configuration record at the byte level: where every field is
// stored, the defaults, clamped length bytes and the untouched reserved bytes.
#include "core/config_rec.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/support/record_bytes.h"

namespace {

// Expects image to be zero except for bytes at offset.
void ExpectOnly(const ConfigBytes& image, std::size_t offset, const Bytes& bytes,
                const std::string& what) {
  // The field itself is compared first; the loop then covers the rest of the image, which must be
  // zero because callers set one field of a zero record.
  EXPECT_EQ(Slice(image, offset, bytes.size()), bytes) << what;
  for (std::size_t i = 0; i < kConfigSize; ++i) {
    if (i < offset || i >= offset + bytes.size()) {
      // ASSERT leaves this helper at the first stray byte, so one shifted field does not report
      // hundreds of failures. The calling test goes on with its next field.
      ASSERT_EQ(image[i], 0) << what << ": byte " << i << " outside the field";
    }
  }
}

// One field set alone: set changes it in a zero record, and stored holds the bytes expected at
// offset, for texts the length byte included.
struct FieldCase {
  const char* field;
  std::size_t offset;
  std::function<void(TConfigRec&)> set;
  Bytes stored;  // its size is the field's size
};

// Words are stored low byte first: 1234h becomes 34h 12h. A text field is one byte longer than its
// longest text, so 79 characters take 80 bytes. Each tool takes 21 + 80 = 101 bytes: Tools[1]
// starts at 452 + 101 = 553 and Tools[9] at 452 + 909 = 1361. The tenth ends at 1462, where
// Reserved begins. A change of any width moves all offsets behind it.
const std::vector<FieldCase> kFieldCases = {
    {"VideoMode", 0, [](TConfigRec& c) { c.VideoMode = 0x1234; }, {0x34, 0x12}},
    {"ComMode", 2, [](TConfigRec& c) { c.ComMode = 0xFE01; }, {0x01, 0xFE}},
    {"LinkMode", 4, [](TConfigRec& c) { c.LinkMode = 2; }, {2}},
    {"PrinterOn", 5, [](TConfigRec& c) { c.PrinterOn = true; }, {1}},
    {"LogMode", 6, [](TConfigRec& c) { c.LogMode = 2; }, {2}},
    {"PortLabel", 7, [](TConfigRec& c) { c.PortLabel.Assign("COM2XY"); }, Stored("COM2XY", 7)},
    {"SpeedLabel", 14, [](TConfigRec& c) { c.SpeedLabel.Assign("9600"); }, Stored("9600", 7)},
    {"FramingLabel", 21, [](TConfigRec& c) { c.FramingLabel.Assign("7E1"); }, Stored("7E1", 7)},
    {"TavikDir", 28, [](TConfigRec& c) { c.TavikDir.Assign(std::string(79, 'T')); },
     Stored(std::string(79, 'T'), 80)},
    {"ZentrixDataDir", 108, [](TConfigRec& c) { c.ZentrixDataDir.Assign(std::string(79, 'Z')); },
     Stored(std::string(79, 'Z'), 80)},
    {"LogName", 188, [](TConfigRec& c) { c.LogName.Assign(std::string(79, 'L')); },
     Stored(std::string(79, 'L'), 80)},
    {"BatchName", 268, [](TConfigRec& c) { c.BatchName.Assign(std::string(79, 'B')); },
     Stored(std::string(79, 'B'), 80)},
    {"KeyFileName", 348, [](TConfigRec& c) { c.KeyFileName.Assign(std::string(79, 'K')); },
     Stored(std::string(79, 'K'), 80)},
    {"MmcPassword", 428, [](TConfigRec& c) { c.MmcPassword.Assign("ABCDEFGHIJKL"); },
     Stored("ABCDEFGHIJKL", 13)},
    {"SaverChoice", 441, [](TConfigRec& c) { c.SaverChoice = 0x03FA; }, {0xFA, 0x03}},
    {"MouseIrq", 443, [](TConfigRec& c) { c.MouseIrq = 12; }, {12}},
    {"TermColumns", 444, [](TConfigRec& c) { c.TermColumns = 132; }, {132}},
    {"ColumnChoice", 445, [](TConfigRec& c) { c.ColumnChoice = 0x0642; }, {0x42, 0x06}},
    {"AutoMode", 447, [](TConfigRec& c) { c.AutoMode = true; }, {1}},
    {"KeypadAppMode", 448, [](TConfigRec& c) { c.KeypadAppMode = true; }, {1}},
    {"CursorKeyAppMode", 449, [](TConfigRec& c) { c.CursorKeyAppMode = true; }, {1}},
    {"TermColor", 450, [](TConfigRec& c) { c.TermColor = 0x1E; }, {0x1E}},
    {"TxDelay", 451, [](TConfigRec& c) { c.TxDelay = 20; }, {20}},
    {"Tools[0].Name", 452, [](TConfigRec& c) { c.Tools[0].Name.Assign(std::string(20, 'n')); },
     Stored(std::string(20, 'n'), 21)},
    {"Tools[0].FileName", 473,
     [](TConfigRec& c) { c.Tools[0].FileName.Assign(std::string(79, 'f')); },
     Stored(std::string(79, 'f'), 80)},
    {"Tools[1].Name", 553, [](TConfigRec& c) { c.Tools[1].Name.Assign("EDIT"); },
     Stored("EDIT", 21)},
    {"Tools[9].Name", 1361, [](TConfigRec& c) { c.Tools[9].Name.Assign("LAST"); },
     Stored("LAST", 21)},
    {"Tools[9].FileName", 1382,
     [](TConfigRec& c) { c.Tools[9].FileName.Assign(std::string(79, 'z')); },
     Stored(std::string(79, 'z'), 80)},
    {"Reserved", 1462, [](TConfigRec& c) { c.Reserved.fill(0xA5); }, Bytes(33, 0xA5)},
};

TEST(ConfigRec, EveryFieldIsStoredAtItsOffsetAndReadBack) {
  for (const auto& fc : kFieldCases) {
    // The braces zero the record; ExpectOnly depends on that, since it takes any other non-zero
    // byte for an error.
    TConfigRec config{};
    fc.set(config);
    ConfigBytes image = EncodeConfig(config);
    ExpectOnly(image, fc.offset, fc.stored, fc.field);
    // Reading back is checked against the whole record, so a field decoded into a neighbour fails
    // too.
    EXPECT_TRUE(DecodeConfig(image) == config) << fc.field;
  }
}

TEST(ConfigRec, AZeroRecordIsAllZeroBytes) {
  // Encoding adds no marker or checksum of its own, which is what lets the field test expect zeros
  // around a single field.
  EXPECT_EQ(EncodeConfig(TConfigRec{}), ConfigBytes{});
  EXPECT_TRUE(DecodeConfig(ConfigBytes{}) == TConfigRec{});
}

struct DefaultCase {
  const char* field;
  std::size_t offset;
  Bytes stored;
};

TEST(ConfigRec, DefaultsAreZeroExceptTheirFields) {
  // The words read low byte first, so VideoMode is 0203h, ComMode FF90h, SaverChoice 03FFh and
  // ColumnChoice 0640h.
  const DefaultCase defaults[] = {
      {"VideoMode", 0, {0x03, 0x02}},
      {"ComMode", 2, {0x90, 0xFF}},
      {"KeyFileName", 348, Stored("KORVELT.KEY", 80)},
      {"SaverChoice", 441, {0xFF, 0x03}},
      {"TermColumns", 444, {80}},
      {"ColumnChoice", 445, {0x40, 0x06}},
      {"TermColor", 450, {0x3E}},
      {"TxDelay", 451, {8}},
  };
  // The expected image starts as zeros and gets only the listed fields, so a new default must be
  // entered in the table above or the last comparison fails.
  ConfigBytes expected{};
  for (const auto& d : defaults)
    std::copy(d.stored.begin(), d.stored.end(), expected.begin() + static_cast<long>(d.offset));

  TConfigRec config;
  config.MmcPassword.Assign("SECRET");  // anything set before is cleared
  // Reserved is not in the table, so these bytes must be zero again after SetConfigDefaults.
  config.Reserved.fill(0xFF);
  SetConfigDefaults(config);
  ConfigBytes image = EncodeConfig(config);
  // Comparing field by field first names the wrong field; the comparison of whole images then
  // finds changes outside the listed ones.
  for (const auto& d : defaults)
    EXPECT_EQ(Slice(image, d.offset, d.stored.size()), d.stored) << d.field;
  EXPECT_EQ(image, expected);
}

// A text field with its capacity in characters; the length byte at offset is not counted, so
// PortLabel has capacity 6 in 7 bytes.
struct StringField {
  const char* field;
  std::size_t offset;
  std::size_t capacity;
  std::function<std::string(const TConfigRec&)> get;
};

TEST(ConfigRec, LengthBytesAboveTheCapacityAreClampedToTheField) {
  const StringField fields[] = {
      {"PortLabel", 7, 6, [](const TConfigRec& c) { return c.PortLabel.Str(); }},
      {"FramingLabel", 21, 6, [](const TConfigRec& c) { return c.FramingLabel.Str(); }},
      {"KeyFileName", 348, 79, [](const TConfigRec& c) { return c.KeyFileName.Str(); }},
      {"MmcPassword", 428, 12, [](const TConfigRec& c) { return c.MmcPassword.Str(); }},
      {"Tools[9].FileName", 1382, 79,
       [](const TConfigRec& c) { return c.Tools[9].FileName.Str(); }},
  };
  for (const auto& f : fields) {
    ConfigBytes image{};
    image.fill('#');  // the neighbouring fields, which must not be read into the text
    // 255 is above every capacity in the table, so each length has to be clamped.
    image[f.offset] = 255;
    // Only the text bytes become "x". For PortLabel these are bytes 8 to 13; byte 14 is still "#"
    // and would appear in the text if the length were believed.
    std::fill_n(image.begin() + static_cast<long>(f.offset) + 1, f.capacity, 'x');
    TConfigRec config = DecodeConfig(image);
    EXPECT_EQ(f.get(config), std::string(f.capacity, 'x')) << f.field;
    // The clamped length is also what gets stored: 6 for PortLabel, not the 255 that was read.
    EXPECT_EQ(EncodeConfig(config)[f.offset], f.capacity) << f.field;
  }
}

TEST(ConfigRec, BooleanBytesOtherThanZeroAreTrueAndStoredAsOne) {
  ConfigBytes image{};
  image[5] = 2;       // PrinterOn
  image[447] = 0xFF;  // AutoMode
  TConfigRec config = DecodeConfig(image);
  EXPECT_TRUE(config.PrinterOn);
  EXPECT_TRUE(config.AutoMode);
  // Byte 448 lies directly behind AutoMode and stays zero, so a flag read one byte too early would
  // fail here.
  EXPECT_FALSE(config.KeypadAppMode);
  ConfigBytes back = EncodeConfig(config);
  EXPECT_EQ(back[5], 1);
  EXPECT_EQ(back[447], 1);
}

TEST(ConfigRec, ReservedBytesAreWrittenBackAsRead) {
  ConfigBytes image{};
  // The values run from 1 to 225 without repeating, so bytes that are swapped, shifted or dropped
  // are noticed.
  for (std::size_t i = 0; i < kReservedSize; ++i)
    image[1462 + i] = static_cast<std::uint8_t>(i * 7 + 1);
  // The whole images can be compared because everything outside the reserved bytes is zero and
  // stays so.
  EXPECT_EQ(EncodeConfig(DecodeConfig(image)), image);
}

TEST(ConfigRec, AnyImageDecodesAndItsReencodingIsStable) {
  // The fixed seed gives the same 50 images in every run, so a failure can be repeated.
  std::mt19937 random(1495);
  for (int round = 0; round < 50; ++round) {
    ConfigBytes image;
    for (auto& b : image) b = static_cast<std::uint8_t>(random());
    // The first pass may change the image, since it clamps lengths and turns booleans into 0 or 1.
    // Therefore the second pass is compared with the first and not with the random bytes.
    ConfigBytes once = EncodeConfig(DecodeConfig(image));
    EXPECT_EQ(EncodeConfig(DecodeConfig(once)), once);
    // The numbers before PrinterOn at byte 5 must pass unchanged, even when LinkMode holds a value
    // that stands for no link.
    EXPECT_EQ(Slice(once, 0, 5), Slice(image, 0, 5));  // VideoMode, ComMode, LinkMode
    EXPECT_EQ(Slice(once, 1462, 33), Slice(image, 1462, 33));
  }
}

}  // namespace
