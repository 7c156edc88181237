// TFileInputLine: the file name field of a file dialog. While another view
// has the focus it follows the focused list entry: a file shows its name, a
// directory its name, "/" and the dialog's wildcard, and an empty list the
// wildcard.
#pragma once
#include "tv/input_line.h"

struct TSearchRec;

class TFileInputLine : public TInputLine {
 public:
  TFileInputLine(const TRect& bounds, int maxLen);

  void HandleEvent(TEvent& event) override;

 protected:
  // The text for a focused record, or for none (rec null, an empty list);
  // the dialog's wildcard is "*" without a dialog.
  virtual std::string FocusedText(const TSearchRec* rec);
  // The wildcard of the file dialog that owns the field.
  std::string OwnerWildCard() const;
};
