// TFrame: the border of a window with its title, number, close and zoom icons;
// dragging it moves the window, dragging the lower-right corner resizes it.
#pragma once
#include "tv/view.h"

class TFrame : public TView {
 public:
  explicit TFrame(const TRect& bounds);
  void Draw() override;
  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t state, bool enable) override;

 private:
  void DragWindow(TEvent& event, std::uint8_t mode);
};
