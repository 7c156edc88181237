/*
 * Provides the desk top, a group with a patterned background behind its windows, and arranges
 * those windows. Cascade and Tile collect the visible tileable views front to back, check that the
 * space suffices and only then move any of them, so a refusal through TileError leaves the layout
 * as it was.
 */
#include "tv/desktop.h"

#include <cmath>
#include <vector>

TBackground::TBackground(const TRect& bounds, std::uint8_t pattern)
    : TView(bounds), Pattern(pattern) {
  GrowMode = gfGrowHiX | gfGrowHiY;
}

void TBackground::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, Pattern, static_cast<std::uint8_t>(GetColor(1)), Size.x);
  WriteLine(0, 0, Size.x, Size.y, b);
}

const TPalette& TBackground::GetPalette() const {
  static const TPalette p("\x01", 1);
  return p;
}

TDeskTop::TDeskTop(const TRect& bounds) : TGroup(bounds) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  Background = new TBackground(GetExtent(), kDefaultBkgrnd);
  Insert(Background);
}

namespace {

std::vector<TView*> TileableWindows(const TDeskTop& d) {
  std::vector<TView*> result;
  // Front to back: the front window gets the first place.
  d.FirstThat([&result](TView* p) {
    if ((p->Options & ofTileable) && (p->State & sfVisible)) result.push_back(p);
    // Returning false keeps the search going, so every view is visited.
    return false;
  });
  return result;
}

}  // namespace

void TDeskTop::Cascade(const TRect& r) {
  std::vector<TView*> windows = TileableWindows(*this);
  int n = static_cast<int>(windows.size());
  if (n == 0) return;
  TPoint min, max;
  windows.front()->SizeLimits(min, max);
  // The front window gets the smallest area, n - 1 cells less each way, and only its limits are
  // checked. Three windows in 80 x 23 leave it 78 x 21.
  if (r.b.x - r.a.x - (n - 1) < min.x || r.b.y - r.a.y - (n - 1) < min.y) {
    TileError();
    return;
  }
  // The back window at the top left, each further one a step down and right.
  for (int i = 0; i < n; ++i) {
    int step = n - 1 - i;
    TRect b(r.a.x + step, r.a.y + step, r.b.x, r.b.y);
    windows[static_cast<size_t>(i)]->Locate(b);
  }
}

void TDeskTop::Tile(const TRect& r) {
  std::vector<TView*> windows = TileableWindows(*this);
  int n = static_cast<int>(windows.size());
  if (n == 0) return;
  // Five windows give 3 columns and 2 rows, or 2 columns and 3 rows after the swap.
  int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  int rows = (n + cols - 1) / cols;
  if (TileColumnsFirst) std::swap(cols, rows);
  int width = r.b.x - r.a.x, height = r.b.y - r.a.y;
  if (width / cols < kMinTileWidth || height / rows < kMinTileHeight) {
    TileError();
    return;
  }
  for (int i = 0; i < n; ++i) {
    int col = i % cols, row = i / cols;
    // The last row may be short: its windows share its whole width.
    int inRow = row == rows - 1 ? n - row * cols : cols;
    // Multiplying before dividing makes neighbours share an edge without gaps: three windows
    // across 80 cells from 0 meet at 26 and 53.
    TRect b(r.a.x + width * col / inRow, r.a.y + height * row / rows,
            r.a.x + width * (col + 1) / inRow, r.a.y + height * (row + 1) / rows);
    windows[static_cast<size_t>(i)]->Locate(b);
  }
}

void TDeskTop::HandleEvent(TEvent& event) {
  // The group goes first; a command it has used up is no longer evCommand and ends here.
  TGroup::HandleEvent(event);
  if (event.what != evCommand) return;
  switch (event.message.command) {
    case cmNext:
      if (Valid(cmReleasedFocus)) {
        // The front window goes to the back; the one behind it comes forward.
        TView* front = Current;
        if (front != nullptr) {
          SelectNext(false);
          // If the selection did not move, no other window could take over and the order stays.
          if (Current != front) front->PutInFrontOf(Background);
        }
      }
      ClearEvent(event);
      break;
    case cmPrev:
      if (Valid(cmReleasedFocus) && Current != nullptr) Current->PutInFrontOf(Background);
      ClearEvent(event);
      break;
    default:
      break;
  }
}
