// TCommandHistory: the history button beside a command line. The command
// cmHistory (F8) opens the list as a click on the button does. The list
// holds only lines that were sent (the terminal window adds them), never a
// text merely left on the line.
#pragma once
#include "tv/history.h"

class TCommandHistory : public THistory {
 public:
  using THistory::THistory;

  // An evCommand cmHistory selects the linked line and becomes a Down key,
  // which the inherited handling takes as "open the list".
  void HandleEvent(TEvent& event) override;
  // Records nothing: neither a text left on the line when it loses the
  // focus nor one on it when the list opens was sent.
  void RecordHistory(const std::string& text) override;
};
