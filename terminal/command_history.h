// TCommandHistory: the history button beside a command line. The command
// cmHistory (F8) opens the list as a click on the button does.
#pragma once
#include "tv/history.h"

class TPasswordRequestWatch;

class TCommandHistory : public THistory {
 public:
  using THistory::THistory;

  // An evCommand cmHistory selects the linked line and becomes a Down key,
  // which the inherited handling takes as "open the list".
  void HandleEvent(TEvent& event) override;
  // The text left on the line when it loses the focus is recorded as usual,
  // but not while PasswordRequest (when set) says the password is asked.
  void RecordHistory(const std::string& text) override;

  const TPasswordRequestWatch* PasswordRequest = nullptr;
};
