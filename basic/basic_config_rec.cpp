/*
 * Converts the basic build's record to and from its stored bytes, and to and from the shared
 * settings. One table of offsets and members drives both encoding and decoding, so a change of
 * layout is made in one place. Loading runs from bytes to record to settings; saving copies the
 * settings over the record and encodes it.
 */
#include "basic/basic_config_rec.h"

#include "basic/basic_video.h"
#include "core/link_mode.h"
#include "core/record_fields.h"
#include "logging/log_file.h"

namespace {

using namespace record;

using BasicField =
    Field<TBasicConfigRec, std::uint16_t, std::uint8_t, bool, ShortString<6>, ShortString<79>,
          std::array<std::uint8_t, 160>, std::array<std::uint8_t, 728>>;
// The layout of the basic build's KORVELT.CFG.
constexpr BasicField kBasicFields[] = {
    {0, &TBasicConfigRec::VideoMode},      {2, &TBasicConfigRec::ComMode},
    {4, &TBasicConfigRec::LogName},        {84, &TBasicConfigRec::LinkMode},
    {85, &TBasicConfigRec::Unused85},      {86, &TBasicConfigRec::RefreshFlags},
    {87, &TBasicConfigRec::PrinterOn},     {88, &TBasicConfigRec::LogActive},
    {89, &TBasicConfigRec::PortLabel},     {96, &TBasicConfigRec::SpeedLabel},
    {103, &TBasicConfigRec::FramingLabel}, {110, &TBasicConfigRec::Unused110},
    {270, &TBasicConfigRec::BatchName},    {350, &TBasicConfigRec::Unused350},
    {351, &TBasicConfigRec::SaverChoice},  {353, &TBasicConfigRec::VideoCommand},
    {355, &TBasicConfigRec::MouseIrq},     {356, &TBasicConfigRec::Unused356},
};
// Each offset is the previous one plus the field's size: LogName at 4 takes 80 bytes (a length
// byte and 79 characters), so LinkMode is at 84, and Unused356 ends at 356 + 728 = 1084.
static_assert(Tiles(kBasicFields, kBasicConfigSize));

constexpr std::uint16_t kNoSaver = 1014, kChaoticSaver = 1016;

}  // namespace

void SetBasicConfigDefaults(TBasicConfigRec& rec) {
  // Assigning a fresh record also clears the unused areas, so nothing read earlier stays in them.
  rec = TBasicConfigRec{};
  rec.VideoMode = 0x0003;
  rec.ComMode = 0xFF80;
  rec.SaverChoice = kChaoticSaver;
  // Derived from the mode, so it has to come after VideoMode is set.
  rec.VideoCommand = BasicVideoCommand(rec.VideoMode);
}

BasicConfigBytes EncodeBasicConfig(const TBasicConfigRec& rec) {
  BasicConfigBytes bytes{};
  EncodeFields(kBasicFields, rec, bytes);
  return bytes;
}

TBasicConfigRec DecodeBasicConfig(std::span<const std::uint8_t, kBasicConfigSize> bytes) {
  TBasicConfigRec rec;
  DecodeFields(kBasicFields, rec, bytes);
  return rec;
}

void BasicToConfig(const TBasicConfigRec& rec, TConfigRec& config) {
  // Comes first because the record covers only part of the settings; the lines below then override
  // the defaults.
  SetConfigDefaults(config);
  config.VideoMode = rec.VideoMode;
  config.ComMode = rec.ComMode;
  config.LogName = rec.LogName;
  config.LinkMode = rec.LinkMode == kLinkMpt ? kLinkMpt : kLinkMmc;
  config.PrinterOn = rec.PrinterOn;
  config.PortLabel = rec.PortLabel;
  config.SpeedLabel = rec.SpeedLabel;
  config.FramingLabel = rec.FramingLabel;
  config.BatchName = rec.BatchName;
  // The basic build has three savers; another number (a damaged record)
  // would start one of the full build's.
  bool known = rec.SaverChoice >= kNoSaver && rec.SaverChoice <= kChaoticSaver;
  // A stored 1015 is kept, while 0 or 1020 becomes 1016.
  config.SaverChoice = known ? rec.SaverChoice : kChaoticSaver;
  config.MouseIrq = rec.MouseIrq;
  // The log mode is not stored but follows from the name; LogActive is not consulted, so a log
  // that was closed at exit is still set to file logging here.
  config.LogMode = rec.LogName.Length() > 0 ? kLogModeFile : kLogModeOff;
  // Lines are broken at 161 characters; there is no flow-control pause.
  config.TermColumns = 161;
  config.TxDelay = 0;
}

void BasicFromConfig(const TConfigRec& config, TBasicConfigRec& rec) {
  rec.VideoMode = config.VideoMode;
  rec.ComMode = config.ComMode;
  rec.LogName = config.LogName;
  rec.LinkMode = config.LinkMode;
  rec.PrinterOn = config.PrinterOn;
  rec.PortLabel = config.PortLabel;
  rec.SpeedLabel = config.SpeedLabel;
  rec.FramingLabel = config.FramingLabel;
  rec.BatchName = config.BatchName;
  rec.SaverChoice = config.SaverChoice;
  // Kept in step with the mode for the stored record; BasicToConfig takes VideoMode and does not
  // read this back.
  rec.VideoCommand = BasicVideoCommand(config.VideoMode);
  rec.MouseIrq = config.MouseIrq;
}
