// TScreenWindow: the frameless window of the emulated terminal screen, with a
// command line on its top row. It sends nothing itself: its keys and transmit
// commands go to the terminal window as evTermKey and evTermCommand.
#pragma once
#include "serial/rx_ring.h"
#include "tv/window.h"

class TTermScreen;
class TCommandLine;
class TCommandHistory;

class TScreenWindow : public TWindow {
 public:
  // Over bounds (the desktop's extent): title "", number 2, no shadow, no
  // flags, palette cyan; the screen on every row below the top, reading ring
  // from its current RxHead on; the command line (without scroll keys) and
  // its history button on the top row, the line having the focus. ring must
  // outlive the window.
  TScreenWindow(const TRect& bounds, const serial::RxRing& ring);

  const TPalette& GetPalette() const override;
  // cmBreak, cmCancelVax, cmCancelLine, cmSendPassword and cmSendMM as
  // evCommand, and key events nothing inside consumed, are posted on to the
  // terminal window as evTermCommand and evTermKey.
  void HandleEvent(TEvent& event) override;

  TTermScreen* Screen = nullptr;
  TCommandLine* CmdLine = nullptr;
  TCommandHistory* CmdHistory = nullptr;
};
