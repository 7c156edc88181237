// TDialog: a grey, modal window that closes with Esc and ends with the
// command of the button pressed.
#pragma once
#include "tv/window.h"

enum : std::int16_t { dpBlueDialog = 0, dpCyanDialog = 1, dpGrayDialog = 2 };

class TDialog : public TWindow {
 public:
  TDialog(const TRect& bounds, std::string title);
  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  bool Valid(std::uint16_t command) override;
};
