// A consistent sample of the companion tool's data directory, for the tests,
// the benchmarks and `make run`:
//   MMC/MMC.IDX, MMC/MMC.DAT  MMC commands with parameters and values
//   REL/RID.CFG, REL/*.dat    relations, encoded with RelationShift
//   IDS/FMM.IDX, IDS/SSM.IDX  FMM and SSM messages
// The same options always give the same files. The commands and relations
// named below carry the cases the look-ups must handle.
#pragma once
#include <string>

struct TSampleOptions {
  int Commands = 300;  // MMC commands in all (at least the special ones)
};

// The special MMC commands at the start of the index.
inline constexpr int kThreeValuesRef =
    100;  // DISPLAY-SUBSCR: three values, an "A" with a blank fourth position
inline constexpr int kFourValuesRef = 101;  // CREATE-SUBSCR: four values, a parameter without "A"
inline constexpr int kManyValuesRef = 102;  // MODIFY-ALARM-CLASS: 120 values of one parameter
inline constexpr int kTwinRef = 103;        // DISPLAY-SUBSCR again, under a second number
// The last command of the index runs to the end of MMC.DAT without a closing record.
inline constexpr char kLastMnemonic[] = "DISPLAY-LAST-COMMAND";

// Writes the sample into dir (made when missing); false with a reason in error.
bool WriteSampleData(const std::string& dir, const TSampleOptions& options, std::string& error);
