/*
 * Translates the configuration record to and from its fixed byte image. Two tables pair byte
 * offsets with members, and the same table drives both encoding and decoding, so the directions
 * cannot drift apart. Tool entries are records nested in the main one: the array field reaches
 * their own table through Put and Get.
 */
#include "core/config_rec.h"

#include "core/commands.h"
#include "core/record_fields.h"

// Has to stand before anything instantiates the size for TToolEntry, such as the layout check of
// the Tools row.
template <>
inline constexpr std::size_t record::kStoredSize<TToolEntry> = kToolEntrySize;
// Found through the entry's own namespace by the array fields' Put and Get.
static void Put(record::Out b, const TToolEntry& tool);
static void Get(record::In b, TToolEntry& tool);

namespace {

using namespace record;

using ToolField = Field<TToolEntry, ShortString<20>, ShortString<79>>;
// A text takes its capacity plus one length byte: Name fills bytes 0 to 20, FileName 21 to 100,
// which makes 101 bytes an entry.
constexpr ToolField kToolFields[] = {
    {0, &TToolEntry::Name},
    {21, &TToolEntry::FileName},
};
static_assert(Tiles(kToolFields, kToolEntrySize));

using ConfigField = Field<TConfigRec, std::uint16_t, std::uint8_t, bool, ShortString<6>,
                          ShortString<12>, ShortString<79>, std::array<TToolEntry, kToolCount>,
                          std::array<std::uint8_t, kReservedSize>>;
// The layout of KORVELT.CFG.
constexpr ConfigField kConfigFields[] = {
    {0, &TConfigRec::VideoMode},
    {2, &TConfigRec::ComMode},
    {4, &TConfigRec::LinkMode},
    {5, &TConfigRec::PrinterOn},
    {6, &TConfigRec::LogMode},
    {7, &TConfigRec::PortLabel},
    {14, &TConfigRec::SpeedLabel},
    {21, &TConfigRec::FramingLabel},
    {28, &TConfigRec::TavikDir},
    {108, &TConfigRec::ZentrixDataDir},
    {188, &TConfigRec::LogName},
    {268, &TConfigRec::BatchName},
    {348, &TConfigRec::KeyFileName},
    {428, &TConfigRec::MmcPassword},
    {441, &TConfigRec::SaverChoice},
    {443, &TConfigRec::MouseIrq},
    {444, &TConfigRec::TermColumns},
    {445, &TConfigRec::ColumnChoice},
    {447, &TConfigRec::AutoMode},
    {448, &TConfigRec::KeypadAppMode},
    {449, &TConfigRec::CursorKeyAppMode},
    {450, &TConfigRec::TermColor},
    {451, &TConfigRec::TxDelay},
    {452, &TConfigRec::Tools},
    {1462, &TConfigRec::Reserved},
};
// Ten tool entries of 101 bytes lead from 452 to 1462. Changing a width or an offset changes how
// files already saved are read.
static_assert(Tiles(kConfigFields, kConfigSize));

}  // namespace

static void Put(record::Out b, const TToolEntry& tool) {
  record::EncodeFields(kToolFields, tool, b);
}
static void Get(record::In b, TToolEntry& tool) { record::DecodeFields(kToolFields, tool, b); }

void SetConfigDefaults(TConfigRec& config) {
  // Resets the whole record first, so nothing of the caller's earlier settings survives in fields
  // not assigned below.
  config = TConfigRec{};
  config.VideoMode = 0x0203;
  config.ComMode = 0xFF90;
  config.KeyFileName.Assign("KORVELT.KEY");
  // The saver and column choices are stored as command numbers, so renumbering those commands
  // would alter the meaning of saved files.
  config.SaverChoice = cmRandomSaver;
  config.TermColumns = 80;
  config.ColumnChoice = cmColumns80;
  config.TermColor = 0x3E;
  config.TxDelay = 8;
}

ConfigBytes EncodeConfig(const TConfigRec& config) {
  ConfigBytes bytes{};
  EncodeFields(kConfigFields, config, bytes);
  return bytes;
}

TConfigRec DecodeConfig(std::span<const std::uint8_t, kConfigSize> bytes) {
  TConfigRec config;
  DecodeFields(kConfigFields, config, bytes);
  return config;
}
