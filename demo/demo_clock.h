// A clock in the top right corner of the demo, redrawn when the second changes.
#pragma once
#include <string>

#include "tv/view.h"

class TDemoClock : public TView {
 public:
  explicit TDemoClock(const TRect& bounds);
  void Draw() override;
  // Redraws when the second has changed since the last call.
  void Update();
  // Milliseconds until the next second begins.
  int MillisToNextSecond() const;

 private:
  int LastSecond = -1;
  std::string Text;
};
