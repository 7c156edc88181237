// TStaticText: a fixed text drawn word-wrapped into its bounds. A line that
// begins with 03h is centred (with the lines it wraps into), 0Dh starts a new
// line (a 0Ah right after it is skipped), and what does not fit is cut.
#pragma once
#include <string>

#include "tv/view.h"

class TStaticText : public TView {
 public:
  TStaticText(const TRect& bounds, std::string text);

  void Draw() override;
  // Palette: 1 the text.
  const TPalette& GetPalette() const override;
  // The text to draw; subclasses may compute it.
  virtual std::string GetText() const { return Text; }

  std::string Text;
};
