// TTermRules: what the terminal window, its scroll-back device, its log and
// its command line do differently in the basic editions. The window is given
// them when it is built and hands them on; the defaults are the full
// console's.
#pragma once
#include <array>
#include <cstdint>

#include "core/commands.h"

// The history list both command lines of the full console share.
constexpr std::uint8_t kCommandHistoryId = 100;

struct TTermRules {
  // Receiving: the sequence filter (FilterOn) applies before the drop
  // table; without it the drop table alone does.
  bool SequenceFilter = true;
  // The batch watchers: ETX makes the exchange ready only with EtxReady,
  // and the password and prompt watchers run; without them every ETX makes
  // it ready and only CAN is watched besides.
  bool PromptWatchers = true;
  // Sending: every key goes out as its upper-case character, and is kept so
  // for the command history, and makes the exchange busy, whatever the link
  // mode (no VAX keys, Del unchanged).
  bool PlainKeys = false;
  // While a batch runs, a "{" in a sent line pauses the batch.
  bool BatchPauseChar = true;
  // A long line sent in pieces waits kPieceDelayMs after each.
  bool PieceDelay = true;
  // The byte that ends a line in each link mode (kLinkMmc, kLinkMpt,
  // kLinkVax); 0 for none. A link mode beyond these (a damaged record) ends
  // it with CR.
  std::array<std::uint8_t, 3> LineEnd{0x0A, 0x0D, 0x0D};
  // Every send-now character ends a typed command, not only in MMC mode or
  // with AutoMode.
  bool SendNowAlways = false;
  // The command the command line posts with a typed line.
  std::uint16_t SendTypedCommand = cmSendTypedLine;
  // The history list of the typed commands.
  std::uint8_t HistoryId = kCommandHistoryId;
  // A log that cannot be opened for appending keeps its name in LogName
  // for the next start, instead of losing it.
  bool KeepFailedLogName = false;
};
