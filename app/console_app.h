// TConsoleApp: the full console's application object. It starts the program
// in a fixed order (settings, options, framework, tables, screen mode, the
// line, clock, histories) and stops it in a fixed order (histories, line,
// settings, temporary files), dispatches the console's commands and runs the
// idle cycle.
#pragma once
#include <string>
#include <vector>

#include "app/console_base.h"

class TConsoleApp : public TConsoleBase {
 public:
  // args: the command-line arguments after the program name. The platform
  // (screen, input, waiter, clock) must be installed.
  explicit TConsoleApp(const std::vector<std::string>& args);
  ~TConsoleApp() override;

  const TPalette& GetPalette() const override;
  // Alt+Space turns the sequence filter on and off; the rest as the
  // shared HandleEvent does.
  void HandleEvent(TEvent& event) override;
  void Idle() override;
  TMenuBar* InitMenuBar(const TRect& r) override;
  TStatusLine* InitStatusLine(const TRect& r) override;

 private:
  bool DispatchCommand(std::uint16_t command) override;
  bool BatchDue() override;
  void BuildTerminalWindows();
  void RefreshBars();
};
