/*
 * Draws an editor's position and modified mark over a frame line, and redraws when SetValue brings
 * a change or the dragging state is set.
 */
#include "tv/indicator.h"

#include <string>

namespace {

constexpr std::uint8_t kNormalFrame = 0xCD;    // double line
constexpr std::uint8_t kDraggingFrame = 0xC4;  // single line
constexpr std::uint8_t kModifiedMark = 0x0F;
constexpr int kColonColumn = 8;

}  // namespace

TIndicator::TIndicator(const TRect& bounds) : TView(bounds) { GrowMode = gfGrowLoY | gfGrowHiY; }

const TPalette& TIndicator::GetPalette() const {
  static const TPalette palette("\x02\x03", 2);
  return palette;
}

void TIndicator::Draw() {
  bool dragging = (State & sfDragging) != 0;
  auto color = static_cast<std::uint8_t>(GetColor(dragging ? 2 : 1));
  TDrawBuffer b;
  b.MoveChar(0, dragging ? kDraggingFrame : kNormalFrame, color, Size.x);
  if (Modified) b.PutChar(0, kModifiedMark);
  std::string line = std::to_string(Location.y + 1);
  std::string text = " " + line + ":" + std::to_string(Location.x + 1) + " ";
  b.MoveStr(kColonColumn - static_cast<int>(line.size()) - 1, text, color);
  WriteBuf(0, 0, Size.x, 1, b);
}

void TIndicator::SetState(std::uint16_t state, bool enable) {
  TView::SetState(state, enable);
  // Dragging changes both the frame character and the colour.
  if (state == sfDragging) DrawView();
}

void TIndicator::SetValue(TPoint location, bool modified) {
  // An unchanged position and mark cost no redraw.
  if (location == Location && modified == Modified) return;
  Location = location;
  Modified = modified;
  DrawView();
}
