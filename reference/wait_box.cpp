/*
 * Builds a fixed-size message window placed in the middle of the desktop, or of an 80 x 25 screen
 * while no desktop exists.
 */
#include "reference/wait_box.h"

#include "tv/desktop.h"
#include "tv/program.h"
#include "tv/static_text.h"

namespace {

constexpr int kWidth = 30, kHeight = 5;

TRect CentredBounds() {
  TRect extent =
      TProgram::DeskTop != nullptr ? TProgram::DeskTop->GetExtent() : TRect(0, 0, 80, 25);
  int x = (extent.b.x - extent.a.x - kWidth) / 2;
  int y = (extent.b.y - extent.a.y - kHeight) / 2;
  return TRect(x, y, x + kWidth, y + kHeight);
}

}  // namespace

TWaitBox::TWaitBox(const std::string& message) : TWindow(CentredBounds(), "", wnNoNumber) {
  Flags = 0;
  Palette = wpGrayWindow;
  // The leading character 3 makes TStaticText centre the line.
  Insert(new TStaticText(TRect(1, 2, 29, 3), "\x03" + message));
}
