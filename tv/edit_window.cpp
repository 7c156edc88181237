/*
 * Assembles an editor window and keeps its title in step with the editor. The constructor creates
 * the hidden bars and the indicator first, since the editor takes their pointers. The title is
 * worked out from the editor whenever it is asked for, so a title broadcast needs only a redraw of
 * the frame.
 */
#include "tv/edit_window.h"

#include "tv/editor_commands.h"
#include "tv/file_editor.h"
#include "tv/frame.h"
#include "tv/indicator.h"
#include "tv/scroll_bar.h"

namespace {

constexpr const char* kClipboardTitle = "Clipboard";
constexpr const char* kUntitled = "Untitled";
// The indicator sits on the bottom frame line from column 2; the horizontal
// bar follows it.
constexpr int kIndicatorLeft = 2;
// The right edge is exclusive: the indicator covers columns 2 to 15.
constexpr int kIndicatorRight = 16;
constexpr int kHScrollLeft = 18;

// Hidden until the editor shows it on becoming active.
template <class V>
V* InsertHidden(TWindow& window, V* view) {
  view->Hide();
  window.Insert(view);
  return view;
}

}  // namespace

TEditWindow::TEditWindow(const TRect& bounds, std::string fileName, std::int16_t number)
    : TWindow(bounds, "", number) {
  Options |= ofTileable;
  auto* hBar =
      InsertHidden(*this, new TScrollBar(TRect(kHScrollLeft, Size.y - 1, Size.x - 2, Size.y)));
  auto* vBar = InsertHidden(*this, new TScrollBar(TRect(Size.x - 1, 1, Size.x, Size.y - 1)));
  auto* indicator = InsertHidden(
      *this, new TIndicator(TRect(kIndicatorLeft, Size.y - 1, kIndicatorRight, Size.y)));
  // One cell is taken off each side for the frame, so a 24 by 6 window leaves 22 by 4 for the
  // text.
  TRect interior = GetExtent();
  interior.Grow(-1, -1);
  Editor = new TFileEditor(interior, hBar, vBar, indicator, std::move(fileName));
  Insert(Editor);
}

void TEditWindow::Close() {
  // A real close would destroy the editor, whose destructor sets Clipboard to null.
  if (!Editor->IsClipboard()) {
    TWindow::Close();
    return;
  }
  // Hidden, it can no longer have the focus: the next window takes it.
  Hide();
  if (Owner != nullptr && Owner->Current == this) Owner->ResetCurrent();
}

const std::string& TEditWindow::GetTitle(int) const {
  // Editor is null until the constructor creates it; a title asked for earlier falls back to
  // Title.
  if (Editor == nullptr) return Title;
  if (Editor->IsClipboard())
    ShownTitle_ = kClipboardTitle;
  else if (Editor->FileName.empty())
    ShownTitle_ = kUntitled;
  else
    ShownTitle_ = Editor->FileName;
  // The reference is to a member that the next call may overwrite.
  return ShownTitle_;
}

void TEditWindow::HandleEvent(TEvent& event) {
  TWindow::HandleEvent(event);
  // The pointer comparison picks out this window's own editor; title broadcasts of other editors
  // pass on uncleared.
  if (event.what == evBroadcast && event.message.command == cmUpdateTitle &&
      event.message.infoPtr == Editor) {
    if (Frame != nullptr) Frame->DrawView();
    ClearEvent(event);
  }
}

void TEditWindow::SizeLimits(TPoint& min, TPoint& max) {
  TWindow::SizeLimits(min, max);
  min = kMinEditWinSize;
}
