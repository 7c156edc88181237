/*
 * Paints the owning dialog's directory on one line, fetching it at each draw and keeping no copy,
 * so a redraw is enough to follow a change.
 */
#include "editors/dir_path_text.h"

#include "tv/file_dialog.h"
#include "tv/file_path.h"

TDirPathText::TDirPathText(const TRect& bounds) : TView(bounds) { EventMask |= evBroadcast; }

const TPalette& TDirPathText::GetPalette() const {
  static const TPalette p("\x1E", 1);
  return p;
}

void TDirPathText::Draw() {
  auto color = static_cast<std::uint8_t>(GetColor(1));
  TDrawBuffer b;
  b.MoveChar(0, ' ', color, Size.x);
  // Under any other kind of owner the line stays blank.
  if (auto* dialog = dynamic_cast<TFileDialog*>(Owner))
    b.MoveStr(1, FExpand(dialog->Directory).substr(0, kFileNameMax), color);
  WriteLine(0, 0, Size.x, Size.y, b);
}

void TDirPathText::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what == evBroadcast && event.message.command == cmFileFocused) DrawView();
}
