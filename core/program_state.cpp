/*
 * Puts the shared settings and flags back to their starting values.
 */
#include "core/program_state.h"

void ResetProgramState() {
  SetConfigDefaults(Config);
  // Copied from Config, so the defaults must already be set.
  FrameColor = TextColor = Config.TermColor;
  CharDelay = Config.TxDelay;
  XonXoffOption = false;
  RefreshFlags = kRefreshMenuBar | kRefreshStatusLine;
  FilterOn = true;
  AnsTables = TAnsTables{};
  EnquirySeen = false;
  LineUp = true;
}
