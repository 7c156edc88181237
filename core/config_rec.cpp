#include "core/config_rec.h"

#include <variant>

namespace {

using Out = std::span<std::uint8_t>;
using In = std::span<const std::uint8_t>;

// Bytes that each kind of field takes in the stored form.
template <class T>
constexpr std::size_t kStoredSize = 0;
template <>
constexpr std::size_t kStoredSize<std::uint8_t> = 1;
template <>
constexpr std::size_t kStoredSize<bool> = 1;
template <>
constexpr std::size_t kStoredSize<std::uint16_t> = 2;
template <std::size_t N>
constexpr std::size_t kStoredSize<ShortString<N>> = N + 1;
template <>
constexpr std::size_t kStoredSize<TToolEntry> = kToolEntrySize;
template <class T, std::size_t N>
constexpr std::size_t kStoredSize<std::array<T, N>> = (N * kStoredSize<T>);

// Put writes a value at the start of b; Get reads it from there.
void Put(Out b, std::uint8_t v) { b[0] = v; }
void Put(Out b, bool v) { b[0] = v ? 1 : 0; }
void Put(Out b, std::uint16_t v) {
  b[0] = static_cast<std::uint8_t>(v);
  b[1] = static_cast<std::uint8_t>(v >> 8);
}
template <std::size_t N>
void Put(Out b, const ShortString<N>& s) {
  s.Write(b.first<N + 1>());
}
void Put(Out b, const TToolEntry& tool);
template <class T, std::size_t N>
void Put(Out b, const std::array<T, N>& items) {
  for (std::size_t i = 0; i < N; ++i) Put(b.subspan(i * kStoredSize<T>), items[i]);
}

void Get(In b, std::uint8_t& v) { v = b[0]; }
void Get(In b, bool& v) { v = b[0] != 0; }
void Get(In b, std::uint16_t& v) { v = static_cast<std::uint16_t>(b[0] | b[1] << 8); }
template <std::size_t N>
void Get(In b, ShortString<N>& s) {
  s.Read(b.first<N + 1>());
}
void Get(In b, TToolEntry& tool);
template <class T, std::size_t N>
void Get(In b, std::array<T, N>& items) {
  for (std::size_t i = 0; i < N; ++i) Get(b.subspan(i * kStoredSize<T>), items[i]);
}

// One row of a record layout: where a member is stored; its kind is the type
// of the member.
template <class Rec, class... Kinds>
struct Field {
  std::size_t offset;
  std::variant<Kinds Rec::*...> member;
};

template <class M>
struct MemberType;
template <class Rec, class T>
struct MemberType<T Rec::*> {
  using type = T;
};

template <class Table, class Rec>
void EncodeFields(const Table& table, const Rec& rec, Out out) {
  for (const auto& f : table)
    std::visit([&](auto m) { Put(out.subspan(f.offset), rec.*m); }, f.member);
}

template <class Table, class Rec>
void DecodeFields(const Table& table, Rec& rec, In in) {
  for (const auto& f : table)
    std::visit([&](auto m) { Get(in.subspan(f.offset), rec.*m); }, f.member);
}

// True when the fields follow each other without gap or overlap and end at size.
template <class Table>
constexpr bool Tiles(const Table& table, std::size_t size) {
  std::size_t at = 0;
  for (const auto& f : table) {
    if (f.offset != at) return false;
    at += std::visit([](auto m) { return kStoredSize<typename MemberType<decltype(m)>::type>; },
                     f.member);
  }
  return at == size;
}

using ToolField = Field<TToolEntry, ShortString<20>, ShortString<79>>;
constexpr ToolField kToolFields[] = {
    {0, &TToolEntry::Name},
    {21, &TToolEntry::FileName},
};
static_assert(Tiles(kToolFields, kToolEntrySize));

void Put(Out b, const TToolEntry& tool) { EncodeFields(kToolFields, tool, b); }
void Get(In b, TToolEntry& tool) { DecodeFields(kToolFields, tool, b); }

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
static_assert(Tiles(kConfigFields, kConfigSize));

}  // namespace

void SetConfigDefaults(TConfigRec& config) {
  config = TConfigRec{};
  config.VideoMode = 0x0203;
  config.ComMode = 0xFF90;
  config.KeyFileName.Assign("KORVELT.KEY");
  config.SaverChoice = 0x03FF;
  config.TermColumns = 80;
  config.ColumnChoice = 0x0640;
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
