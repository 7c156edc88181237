// TBasicApp: the application object of the basic editions (korvelt-basic,
// korvelt-basic-109). It starts without start-up options from its own
// KORVELT.CFG record, has the terminal window alone (no screen window), and
// dispatches only the basic editions' commands, whose numbers partly mean
// other things in the full console.
#pragma once
#include <cstdint>

#include "app/console_base.h"

class TBasicApp : public TConsoleBase {
 public:
  // The platform (screen, input, waiter, clock) must be installed.
  TBasicApp();
  ~TBasicApp() override;

  void Idle() override;
  TMenuBar* InitMenuBar(const TRect& r) override;
  TStatusLine* InitStatusLine(const TRect& r) override;

 private:
  bool DispatchCommand(std::uint16_t command) override;
  bool BatchDue() override;
  void RefreshBars();
  void SelectVideo(std::uint16_t command);
  void CloseAllWindows();
};
