// The framework demonstration: a desktop with a window, a menu bar, a status
// line, a clock, a dialog with an input line and its history, a message box.
#pragma once
#include "tv/program.h"

class TDemoApp : public TApplication {
 public:
  TDemoApp();
  void HandleEvent(TEvent& event) override;
  void Idle() override;
  int IdleTimeout() override;
  TMenuBar* InitMenuBar(const TRect& r) override;
  TStatusLine* InitStatusLine(const TRect& r) override;

 private:
  void RunDialog();
  class TDemoClock* Clock = nullptr;
};
