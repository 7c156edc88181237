// A bare application for framework tests: a desktop and, unless asked, no menu
// bar or status line; it records idle calls and can ask for a wait timeout.
#pragma once
#include "tv/desktop.h"
#include "tv/program.h"

class TTestApp : public TApplication {
 public:
  TTestApp() { InitViews(); }
  TStatusLine* InitStatusLine(const TRect&) override { return nullptr; }
  TMenuBar* InitMenuBar(const TRect&) override { return nullptr; }
  void Idle() override {
    ++IdleCalls;
    TApplication::Idle();
  }
  int IdleTimeout() override { return Timeout; }

  int IdleCalls = 0;
  int Timeout = -1;
};
