/*
 * Opens a modal pick list of earlier texts over an input line and stores the line's own text in
 * the shared history. THistory reacts to a click, the Down key or a broadcast; OpenList focuses
 * the link, records its text, runs a THistoryWindow through the owner and copies the chosen text
 * back. The window's viewer fetches texts by list number on demand and ends the modal loop with
 * the result that OpenList tests.
 */
#include "tv/history.h"

#include <algorithm>

#include "tv/history_list.h"
#include "tv/input_line.h"
#include "tv/scroll_bar.h"

using namespace platform;

THistoryViewer::THistoryViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                               std::uint8_t historyId)
    : TListViewer(bounds, 1, hScrollBar, vScrollBar), HistoryId(historyId) {
  // Must come before the lines below: both the focus test and HistoryWidth work from Range.
  SetRange(HistoryCount(historyId));
  if (Range > 1) FocusItem(1);
  // A longest text of 40 in a view 30 columns wide gives an upper limit of 13.
  if (HScrollBar != nullptr) HScrollBar->SetRange(0, HistoryWidth() - Size.x + 3);
}

const TPalette& THistoryViewer::GetPalette() const {
  static const TPalette palette("\x06\x06\x07\x06\x06", 5);
  return palette;
}

std::string THistoryViewer::GetText(int item, int maxLen) {
  // A missing item yields an empty string, and a negative maxLen becomes 0 instead of a huge
  // unsigned count.
  return HistoryStr(HistoryId, item).substr(0, static_cast<std::size_t>(std::max(0, maxLen)));
}

int THistoryViewer::HistoryWidth() const {
  std::size_t width = 0;
  for (int i = 0; i < Range; ++i) width = std::max(width, HistoryStr(HistoryId, i).size());
  return static_cast<int>(width);
}

void THistoryViewer::HandleEvent(TEvent& event) {
  bool choose = (event.what == evMouseDown && (event.mouse.eventFlags & meDoubleClick)) ||
                (event.what == evKeyDown && event.keyDown.keyCode == kbEnter);
  bool cancel = (event.what == evKeyDown && event.keyDown.keyCode == kbEsc) ||
                (event.what == evCommand && event.message.command == cmCancel);
  if (choose || cancel) {
    EndModal(choose ? cmOK : cmCancel);
    ClearEvent(event);
    return;
  }
  TListViewer::HandleEvent(event);
}

THistoryWindow::THistoryWindow(const TRect& bounds, std::uint8_t historyId)
    : TWindow(bounds, "", wnNoNumber) {
  Flags = wfClose;
  TRect r = GetExtent();
  r.Grow(-1, -1);
  TScrollBar* h = StandardScrollBar(sbHorizontal | sbHandleKeyboard);
  TScrollBar* v = StandardScrollBar(sbVertical | sbHandleKeyboard);
  Viewer = new THistoryViewer(r, h, v, historyId);
  Insert(Viewer);
  Viewer->Select();
}

const TPalette& THistoryWindow::GetPalette() const {
  static const TPalette palette("\x13\x13\x15\x18\x17\x13\x14", 7);
  return palette;
}

// 255 is the longest text HistoryAdd keeps, so the entry comes back uncut.
std::string THistoryWindow::GetSelection() { return Viewer->GetText(Viewer->Focused, 255); }

THistory::THistory(const TRect& bounds, TInputLine* link, std::uint8_t historyId)
    : TView(bounds), Link(link), HistoryId(historyId) {
  // Post-processing brings Down here after the focused link has left it unhandled.
  Options |= ofPostProcess;
  EventMask |= evBroadcast;
}

void THistory::Draw() {
  TDrawBuffer b;
  b.MoveCStr(0, "\xDE~\x19~\xDD", GetColor(0x0102));
  WriteLine(0, 0, Size.x, Size.y, b);
}

const TPalette& THistory::GetPalette() const {
  static const TPalette palette("\x16\x17", 2);
  return palette;
}

void THistory::RecordHistory(const std::string& text) { HistoryAdd(HistoryId, text); }

THistoryWindow* THistory::InitHistoryWindow(const TRect& bounds) {
  auto* window = new THistoryWindow(bounds, HistoryId);
  window->HelpCtx = Link->HelpCtx;
  return window;
}

void THistory::OpenList() {
  // Focus fails when the current view refuses to let go; nothing is recorded or opened then.
  if (Owner == nullptr || !Owner->Focus(Link)) return;
  RecordHistory(Link->Data);
  // From the row above the link down over seven more rows, one column wider
  // on each side, inside the owner and clear of its last row.
  TRect r = Link->GetBounds();
  // A link at (10,5)-(30,6) in an owner of 40 by 12 gives (9,4)-(31,13), cut to a bottom of 12 and
  // then raised to 11.
  r.a.x--;
  r.b.x++;
  r.a.y--;
  r.b.y += 7;
  r.Intersect(Owner->GetExtent());
  r.b.y--;
  THistoryWindow* window = InitHistoryWindow(r);
  if (window == nullptr) return;
  if (Owner->ExecView(window) == cmOK) {
    // Input lines may share a list number, so the entry can be longer than this link's MaxLen.
    Link->Data =
        window->GetSelection().substr(0, static_cast<std::size_t>(std::max(0, Link->MaxLen)));
    Link->SelectAll(true);
    Link->DrawView();
  }
  // Hidden, the window out of its owner is not drawn while it is destroyed.
  window->Hide();
  delete window;
}

void THistory::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (Link == nullptr) return;
  bool open =
      event.what == evMouseDown ||
      (event.what == evKeyDown && event.keyDown.keyCode == kbDown && (Link->State & sfFocused));
  if (open) {
    OpenList();
    ClearEvent(event);
  } else if (event.what == evBroadcast &&
             ((event.message.command == cmReleasedFocus && event.message.infoPtr == Link) ||
              event.message.command == cmRecordHistory)) {
    RecordHistory(Link->Data);
  }
}
