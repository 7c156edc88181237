// The basic build's own command numbers, where they differ from the full
// build's (core/commands.h): several reuse numbers that the full build gives
// other meanings, so they are read only while the basic build runs.
#pragma once
#include <cstdint>

enum : std::uint16_t {
  cmBasicSendTyped = 1001,   // evTermCommand: the command line's text as a typed line
  cmBasicLinkMode = 1002,    // MMC and MPTMON alternate
  cmBasicBatchStep = 1012,   // evTermCommand: the next batch line
  cmBasicBatchPause = 1018,  // edition 1.010: pause, resume or choose a batch
  cmBasicBreak = 1100,       // ESC or a break, then the batch ends
  cmBasicCancel = 1101,      // CAN
  cmBasicYes = 1102,         // edition 1.09: "Y?" as a line
  cmBasicNo = 1103,          // edition 1.09: "N?" as a line
  cmBasicAll = 1104,         // "ALL?" as a line
  cmBasicSendMM = 1105,      // "MM" as a line
  cmBasicForce = 1106,       // the exchange counts as ready
  cmBasicPassword = 1107,    // the MMC password and ";" as a line
  cmBasicVideoFirst = 1510,  // .. 1516: the video modes
  cmBasicVideoLast = 1516,
};
