// TLabel: a one-line "~x~" caption linked to a control; its hot key or a click
// focuses the control, and it lights up while the control has the focus.
#pragma once
#include <string>

#include "tv/static_text.h"

class TLabel : public TStaticText {
 public:
  // link may be null (a caption only); it must outlive the label's use of it,
  // as siblings in one dialog do.
  TLabel(const TRect& bounds, std::string text, TView* link);

  void Draw() override;
  // Palette: 1 normal text, 2 selected text, 3 normal, 4 selected hot letter.
  const TPalette& GetPalette() const override;
  // Alt+letter (or the letter in the owner's post-process phase) or a click
  // focuses the link; cmReceivedFocus/cmReleasedFocus broadcasts set Light.
  void HandleEvent(TEvent& event) override;

  TView* Link;
  // True while the link has the focus.
  bool Light;

 private:
  void FocusLink(TEvent& event);
};
