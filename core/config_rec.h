// TConfigRec: every persistent setting of the console, and its stored form,
// the 1495-byte record of KORVELT.CFG (little-endian words, Boolean bytes,
// strings as ShortString fields; see config_rec.cpp for the offsets).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/short_string.h"

constexpr std::size_t kConfigSize = 1495;
constexpr std::size_t kToolCount = 10;
constexpr std::size_t kToolEntrySize = 101;
constexpr std::size_t kReservedSize = 33;

using ConfigBytes = std::array<std::uint8_t, kConfigSize>;

// One entry of the Tools menu.
struct TToolEntry {
  ShortString<20> Name;      // menu text, blanks trimmed at both ends when set
  ShortString<79> FileName;  // the program file to run

  bool operator==(const TToolEntry&) const = default;
};

// A value-initialised record is all zero bytes; SetConfigDefaults gives the
// settings of a first start.
struct TConfigRec {
  std::uint16_t VideoMode = 0;     // screen mode
  std::uint16_t ComMode = 0;       // port, speed and framing
  std::uint8_t LinkMode = 0;       // 0 MMC, 1 MPT, 2 VAX
  bool PrinterOn = false;          // printer echo
  std::uint8_t LogMode = 0;        // 0 off, 1 log file, 2 automatic daily log
  ShortString<6> PortLabel;        // "COM1" / "COM2", set at every port opening
  ShortString<6> SpeedLabel;       // speed text, set at every port opening
  ShortString<6> FramingLabel;     // "7E1" / "7E2" / "8N1", set at every port opening
  ShortString<79> TavikDir;        // directory of the Tavik tool; kept only
  ShortString<79> ZentrixDataDir;  // S12-Zentrix data, with subdirectories MMC, REL, IDS
  ShortString<79> LogName;         // the log file
  ShortString<79> BatchName;       // the last batch file opened
  ShortString<79> KeyFileName;     // the user key file
  ShortString<12> MmcPassword;     // sent to the exchange on request; never shown or logged
  std::uint16_t SaverChoice = 0;   // command of the chosen screen saver entry
  std::uint8_t MouseIrq = 0;       // interrupt line of the mouse, set at every start
  std::uint8_t TermColumns = 0;    // terminal width: 80, 132 or 160
  std::uint16_t ColumnChoice = 0;  // command of the checked Column entry
  bool AutoMode = false;           // AUTO / NOAUTO of the terminal command line
  bool KeypadAppMode = false;      // keypad in application mode
  bool CursorKeyAppMode = false;   // cursor keys in application mode
  std::uint8_t TermColor = 0;      // attribute of the terminal windows' text
  std::uint8_t TxDelay = 0;        // character delay in milliseconds
  std::array<TToolEntry, kToolCount> Tools{};
  std::array<std::uint8_t, kReservedSize> Reserved{};  // unused; written back as read

  bool operator==(const TConfigRec&) const = default;
};

// Zeroes the record, then sets the defaults: mode 0203h (28 lines), COM2 9600
// 7E1 (FF90h), key file "KORVELT.KEY", random saver (1023), 80 columns with
// Column entry 1600, colour 3Eh, delay 8 ms. Every other field stays zero.
void SetConfigDefaults(TConfigRec& config);

// The stored form of a record.
ConfigBytes EncodeConfig(const TConfigRec& config);
// The record of a stored form. Any bytes are accepted: length bytes are
// clamped to their field, Boolean bytes other than 0 count as true.
TConfigRec DecodeConfig(std::span<const std::uint8_t, kConfigSize> bytes);
