// TCommandHistory: the history button beside a command line. The command
// cmHistory (F8) opens the list as a click on the button does.
#pragma once
#include "tv/history.h"

class TCommandHistory : public THistory {
 public:
  using THistory::THistory;

  // An evCommand cmHistory selects the linked line and becomes a Down key,
  // which the inherited handling takes as "open the list".
  void HandleEvent(TEvent& event) override;
};
