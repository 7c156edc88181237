// TIndicator: the cursor's line:column and the modified mark of an editor,
// drawn over the bottom frame line of its window.
#pragma once
#include "tv/view.h"

class TIndicator : public TView {
 public:
  explicit TIndicator(const TRect& bounds);

  // The frame line with "line:column" (both counted from 1) placed so that
  // the colon stays at column 8, and the mark (0Fh) at column 0 when modified.
  void Draw() override;
  // Palette: 1 normal, 2 while the window is dragged.
  const TPalette& GetPalette() const override;
  void SetState(std::uint16_t state, bool enable) override;
  // location: column and line counted from 0.
  void SetValue(TPoint location, bool modified);

  TPoint Location;
  bool Modified = false;
};
