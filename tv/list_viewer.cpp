/*
 * Keeps a focused item and a first visible item over a range of numbered texts and draws them
 * column by column. Keys, mouse and wheel propose an item number that may lie outside the range;
 * FocusItemNum clamps it and FocusItem scrolls it into view. With a vertical bar, the bar's value
 * mirrors the focused item, and its change broadcast comes back through HandleEvent to focus and
 * redraw.
 */
#include "tv/list_viewer.h"

#include <algorithm>

#include "tv/group.h"
#include "tv/scroll_bar.h"

using namespace platform;

namespace {

// Markers shown with TView::ShowMarkers (for monochrome screens): left and
// right of the focused, a selected and any other item.
constexpr std::uint8_t kMarkers[] = {0xAF, 0xAE, 0x1A, 0x1B, ' ', ' '};
constexpr std::uint8_t kDivider = 0xB3;
// While the mouse is held outside the list, every fourth auto-repeat moves on.
constexpr int kMouseAutosToSkip = 4;

}  // namespace

TListViewer::TListViewer(const TRect& bounds, int numCols, TScrollBar* hScrollBar,
                         TScrollBar* vScrollBar)
    : TView(bounds), HScrollBar(hScrollBar), VScrollBar(vScrollBar), NumCols(std::max(1, numCols)) {
  Options |= ofFirstClick | ofSelectable;
  EventMask |= evBroadcast | evMouseWheel;
  UpdateSteps();
}

void TListViewer::UpdateSteps() {
  // A single column pages by one row less than its height, so one item stays in sight; 3 columns
  // of 10 rows page by all 30.
  if (VScrollBar != nullptr)
    VScrollBar->SetStep(NumCols == 1 ? Size.y - 1 : Size.y * NumCols, VScrollBar->ArStep);
  if (HScrollBar != nullptr) HScrollBar->SetStep(Size.x / NumCols, HScrollBar->ArStep);
}

void TListViewer::ChangeBounds(const TRect& bounds) {
  // Sets the new size first, because UpdateSteps computes from Size.
  SetBounds(bounds);
  UpdateSteps();
  DrawView();
}

const TPalette& TListViewer::GetPalette() const {
  static const TPalette palette("\x1A\x1A\x1B\x1C\x1D", 5);
  return palette;
}

std::string TListViewer::GetText(int, int) { return {}; }

bool TListViewer::IsSelected(int item) { return item == Focused; }

void TListViewer::SelectItem(int) { Message(Owner, evBroadcast, cmListItemSelected, this); }

TListViewer::Colours TListViewer::ItemColours() const {
  bool active = GetState(sfSelected | sfActive);
  return {static_cast<std::uint8_t>(GetColor(active ? 1 : 2)),
          static_cast<std::uint8_t>(GetColor(3)), static_cast<std::uint8_t>(GetColor(4)),
          static_cast<std::uint8_t>(GetColor(5)), active};
}

void TListViewer::DrawItem(TDrawBuffer& b, int item, int x, int row, const Colours& c) {
  int colWidth = ColWidth();
  std::uint8_t color = c.normal;
  // Index of a left and right pair in kMarkers: 0 focused, 2 selected, 4 neither.
  int marker = 4;
  if (c.active && item == Focused && Range > 0) {
    color = c.focused;
    marker = 0;
    SetCursor(x + 1, row);
  } else if (item < Range && IsSelected(item)) {
    color = c.selected;
    marker = 2;
  }
  b.MoveChar(x, ' ', color, colWidth);
  if (item < Range) {
    int indent = HScrollBar != nullptr ? std::max(0, HScrollBar->Value) : 0;
    // Asks for indent extra characters because that many are skipped below. With colWidth 20 and
    // the bar at 5, it fetches up to 25 and shows at most 18, from the sixth on.
    std::string text = GetText(item, colWidth + indent);
    // A text scrolled out completely leaves the column blank; substr would throw for a start
    // beyond its end.
    if (static_cast<int>(text.size()) > indent)
      b.MoveStr(x + 1,
                std::string_view(text).substr(static_cast<std::size_t>(indent),
                                              static_cast<std::size_t>(std::max(0, colWidth - 2))),
                color);
    if (ShowMarkers) {
      b.PutChar(x, kMarkers[marker]);
      b.PutChar(x + colWidth - 2, kMarkers[marker + 1]);
    }
  } else if (item == TopItem) {
    b.MoveStr(x + 1, "<empty>", static_cast<std::uint8_t>(GetColor(1)));
  }
  // With one column, ColWidth is Size.x + 1, so this cell falls just right of the view and no
  // divider shows.
  b.MoveChar(x + colWidth - 1, kDivider, c.divider, 1);
}

void TListViewer::Draw() {
  Colours colours = ItemColours();
  for (int row = 0; row < Size.y; ++row) {
    TDrawBuffer b;
    for (int col = 0; col < NumCols; ++col)
      DrawItem(b, col * Size.y + row + TopItem, col * ColWidth(), row, colours);
    WriteLine(0, row, Size.x, 1, b);
  }
}

// Does not clamp item, so callers with an unchecked number use FocusItemNum. With several columns
// TopItem moves by whole columns: for 2 columns of 10 rows from TopItem 0, item 25 gives 25 - 5 -
// 10 = 10, which puts it in the second column. A single column of 10 rows scrolls just enough:
// item 12 gives TopItem 3.
void TListViewer::FocusItem(int item) {
  Focused = item;
  int rows = std::max(1, Size.y);
  if (item < TopItem) {
    TopItem = NumCols == 1 ? item : item - item % rows;
  } else if (item >= TopItem + rows * NumCols) {
    TopItem = NumCols == 1 ? item - rows + 1 : item - item % rows - rows * (NumCols - 1);
  }
  if (VScrollBar != nullptr)
    VScrollBar->SetValue(item);
  else
    DrawView();
}

void TListViewer::FocusItemNum(int item) {
  if (Range <= 0) return;
  FocusItem(std::clamp(item, 0, Range - 1));
}

void TListViewer::SetRange(int range) {
  Range = std::max(0, range);
  if (Focused >= Range) Focused = std::max(0, Range - 1);
  // Keeps the first visible item from lying beyond the focus when the range shrinks: going from 50
  // to 5 items with Focused 40 and TopItem 35 leaves both at 4.
  TopItem = std::min(TopItem, Focused);
  if (VScrollBar != nullptr)
    VScrollBar->SetParams(Focused, 0, Range - 1, VScrollBar->PgStep, VScrollBar->ArStep);
  DrawView();
}

int TListViewer::ItemAt(TPoint local) const {
  // For 10 rows, column width 11 and TopItem 20, the point (12, 3) is in the second column: 3 + 10
  // + 20 = 33. The result can exceed the last item.
  return local.y + Size.y * (local.x / ColWidth()) + TopItem;
}

int TListViewer::ItemOutside(TPoint local, int current) const {
  int rows = std::max(1, Size.y);
  if (NumCols == 1) {
    if (local.y < 0) return current - 1;
    if (local.y >= Size.y) return current + 1;
    return current;
  }
  if (local.x < 0) return current - rows;
  if (local.x >= Size.x) return current + rows;
  // Above or below the view, the drag goes to the top or bottom of the current column: with 10
  // rows, item 23 leads to 20 or 29.
  if (local.y < 0) return current - current % rows;
  if (local.y >= Size.y) return current - current % rows + rows - 1;
  return current;
}

void TListViewer::TrackMouse(TEvent& event) {
  // Read before the loop, since MouseEvent overwrites event.
  bool doubleClick = (event.mouse.eventFlags & meDoubleClick) != 0;
  int oldItem = Focused;
  int newItem = MouseInView(event.mouse.where) ? ItemAt(MakeLocal(event.mouse.where)) : oldItem;
  int autos = 0;
  do {
    // Each pass focuses the item found by the pass before; the call after the loop applies the
    // last one.
    if (newItem != oldItem) {
      FocusItemNum(newItem);
      DrawView();
    }
    oldItem = newItem;
    if (MouseInView(event.mouse.where)) {
      newItem = ItemAt(MakeLocal(event.mouse.where));
    } else if (event.what == evMouseAuto && ++autos == kMouseAutosToSkip) {
      autos = 0;
      newItem = ItemOutside(MakeLocal(event.mouse.where), Focused);
    }
  } while (MouseEvent(event, evMouseMove | evMouseAuto));
  FocusItemNum(newItem);
  DrawView();
  // newItem is still unclamped here, so a double click on the blank space after the last item
  // focuses that item but selects nothing.
  if (doubleClick && newItem < Range) SelectItem(newItem);
  ClearEvent(event);
}

// May set item outside the range, as with Up on item 0. Left and Right return false in a single
// column, so HandleEvent leaves those keys uncleared for other views.
bool TListViewer::KeyTarget(std::uint16_t keyCode, int& item) const {
  int page = Size.y * NumCols;
  switch (keyCode) {
    case kbUp:
      item = Focused - 1;
      return true;
    case kbDown:
      item = Focused + 1;
      return true;
    case kbRight:
      item = Focused + Size.y;
      return NumCols > 1;
    case kbLeft:
      item = Focused - Size.y;
      return NumCols > 1;
    case kbPgDn:
      item = Focused + page;
      return true;
    case kbPgUp:
      item = Focused - page;
      return true;
    case kbHome:
      item = TopItem;
      return true;
    case kbEnd:
      item = TopItem + page - 1;
      return true;
    case kbCtrlPgDn:
      item = Range - 1;
      return true;
    case kbCtrlPgUp:
      item = 0;
      return true;
    default:
      return false;
  }
}

void TListViewer::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what == evMouseDown) {
    TrackMouse(event);
  } else if (event.what == evMouseWheel) {
    // The focus moves with the wheel, as the scroll bar's value is the focused item.
    if (VScrollBar == nullptr || !VScrollBar->Wheel(event)) {
      FocusItemNum(Focused + event.mouse.wheel * kWheelLines);
      DrawView();
    }
    ClearEvent(event);
  } else if (event.what == evKeyDown) {
    int newItem = Focused;
    // In an empty list Space selects nothing and falls through to KeyTarget, which rejects it.
    if (event.keyDown.charCode() == ' ' && Focused < Range)
      SelectItem(Focused);
    else if (!KeyTarget(event.keyDown.keyCode, newItem))
      return;
    FocusItemNum(newItem);
    DrawView();
    ClearEvent(event);
  } else if (event.what == evBroadcast && (Options & ofSelectable) &&
             event.message.infoPtr != nullptr) {
    void* from = event.message.infoPtr;
    // The null check on infoPtr above matters here: a null sender would equal a missing bar.
    bool ours = from == HScrollBar || from == VScrollBar;
    if (event.message.command == cmScrollBarClicked && ours) {
      if (Owner != nullptr) Owner->Focus(this);
    } else if (event.message.command == cmScrollBarChanged && ours) {
      // The horizontal bar needs only the redraw, because DrawItem reads its value directly.
      if (from == VScrollBar) FocusItemNum(VScrollBar->Value);
      DrawView();
    }
  }
}

void TListViewer::ShowBar(TScrollBar* bar) {
  if (bar == nullptr) return;
  if (GetState(sfActive) && GetState(sfVisible))
    bar->Show();
  else
    bar->Hide();
}

void TListViewer::SetState(std::uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & (sfSelected | sfActive | sfVisible)) {
    ShowBar(HScrollBar);
    ShowBar(VScrollBar);
    DrawView();
  }
}
