// The terminal rules of the basic editions: no sequence filter and only ETX
// and CAN watched on receiving; every key upper-cased, no batch pause
// character and no pause between the pieces of a long line on sending; a
// line in MMC mode ended by nothing at all, in MPTMON by CR; every send-now
// character ends a typed command, which goes out as cmBasicSendTyped and is
// kept, upper-cased as sent, in history list 0; a log whose opening fails keeps its name.
#pragma once
#include "core/basic_commands.h"
#include "terminal/term_rules.h"

inline TTermRules BasicTermRules() {
  TTermRules rules;
  rules.SequenceFilter = false;
  rules.PromptWatchers = false;
  rules.PlainKeys = true;
  rules.BatchPauseChar = false;
  rules.PieceDelay = false;
  rules.LineEnd = {0, 0x0D, 0};
  rules.SendNowAlways = true;
  rules.SendTypedCommand = cmBasicSendTyped;
  rules.HistoryId = 0;
  rules.KeepFailedLogName = true;
  return rules;
}
