// TBasicConfigRec: the basic build's KORVELT.CFG, a 1084-byte record of its
// own (not interchangeable with the full build's), and how it maps onto the
// shared settings in Config. Example of the first bytes of a first start:
//   03 00  80 FF  00 (LogName, 80 bytes) ...  00 (LinkMode) ...
// VideoMode 0003h (25 lines) and ComMode FF80h (COM2 1200 7E1).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/config_rec.h"
#include "core/short_string.h"

constexpr std::size_t kBasicConfigSize = 1084;

using BasicConfigBytes = std::array<std::uint8_t, kBasicConfigSize>;

// The fields in the order they are stored; the unused areas are kept as
// read, so a record written back differs only in what the program changed.
struct TBasicConfigRec {
  std::uint16_t VideoMode = 0;  // screen mode word
  std::uint16_t ComMode = 0;    // port, speed and framing
  ShortString<79> LogName;      // the log file
  std::uint8_t LinkMode = 0;    // 0 MMC, 1 MPTMON
  std::uint8_t Unused85 = 0;
  std::uint8_t RefreshFlags = 0;  // stored with the record; reset at start
  bool PrinterOn = false;         // printer echo
  bool LogActive = false;         // the log was open; recomputed at start
  ShortString<6> PortLabel;       // the texts of the last port opening
  ShortString<6> SpeedLabel;
  ShortString<6> FramingLabel;
  std::array<std::uint8_t, 160> Unused110{};
  ShortString<79> BatchName;  // the batch file last started
  std::uint8_t Unused350 = 0;
  std::uint16_t SaverChoice = 0;   // saver command, 1014 to 1016
  std::uint16_t VideoCommand = 0;  // video menu command, 1510 to 1516
  std::uint8_t MouseIrq = 0;       // interrupt line of the mouse
  std::array<std::uint8_t, 728> Unused356{};

  bool operator==(const TBasicConfigRec&) const = default;
};

// Zeroes the record, then sets the defaults of a first start: mode 0003h
// (25 lines), COM2 1200 7E1 (FF80h), the Chaotic saver (1016), video command
// 1510.
void SetBasicConfigDefaults(TBasicConfigRec& rec);

BasicConfigBytes EncodeBasicConfig(const TBasicConfigRec& rec);
// Any bytes are accepted: length bytes are clamped to their field, Boolean
// bytes other than 0 count as true.
TBasicConfigRec DecodeBasicConfig(std::span<const std::uint8_t, kBasicConfigSize> bytes);

// The shared settings of a basic record: its fields, logging on LogName
// (kLogModeFile) whenever a name is set, every setting the record lacks at
// its default of the full build, the link mode limited to MMC and MPTMON.
void BasicToConfig(const TBasicConfigRec& rec, TConfigRec& config);
// The basic record's fields from the shared settings; the unused areas,
// RefreshFlags and LogActive of rec stay as they are.
void BasicFromConfig(const TConfigRec& config, TBasicConfigRec& rec);
