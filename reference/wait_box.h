// TWaitBox: the small grey box that tells the operator to wait while the
// program copies or reads a file and takes no input meanwhile.
#pragma once
#include <string>

#include "tv/window.h"

class TWaitBox : public TWindow {
 public:
  // A 30 x 5 window without title, number or frame controls, grey, centred
  // on the desktop's extent; message is centred in it. The caller inserts it
  // into the desktop and deletes it when the work is done.
  explicit TWaitBox(const std::string& message);
};
