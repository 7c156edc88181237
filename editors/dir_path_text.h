// TDirPathText: the line of the program's file dialog that shows the
// directory being listed, as a full path; it redraws whenever an entry is
// focused, which follows every re-reading.
#pragma once
#include "tv/view.h"

class TDirPathText : public TView {
 public:
  explicit TDirPathText(const TRect& bounds);

  // The dialog's directory, full, cut to 79 characters, from column 1.
  void Draw() override;
  // Palette: 1 the text, the dialog's info-pane colour.
  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;
};
