/*
 * Wraps a file viewer in a tileable window with scroll bars, and staggers such windows through a
 * broadcast whose number each receiver changes before the next sees it.
 */
#include "reference/file_view_window.h"

#include "tv/program.h"

namespace {

std::string BlankControls(std::string title) {
  // Compared as unsigned, since bytes from 80h up would be negative in a signed char and get
  // blanked too.
  for (char& c : title)
    if (static_cast<unsigned char>(c) < ' ') c = ' ';
  return title;
}

}  // namespace

TFileViewWindow::TFileViewWindow(const TRect& bounds, const std::string& title,
                                 const std::string& fileName, std::uint8_t shift)
    : TWindow(bounds, BlankControls(title), wnNoNumber) {
  Options |= ofTileable;
  Palette = wpGrayWindow;
  TRect r = GetExtent();
  r.Grow(-1, -1);
  TScrollBar* h = StandardScrollBar(sbHorizontal | sbHandleKeyboard);
  TScrollBar* v = StandardScrollBar(sbVertical | sbHandleKeyboard);
  auto* viewer = new TFileViewer(r, h, v, fileName, shift);
  // Taken before the branch below, which deletes a viewer that is not Ok.
  Status = viewer->Status;
  TempName = viewer->TempFile.Name();
  Ok = viewer->Ok;
  if (Ok) {
    Viewer = viewer;
    Insert(viewer);
  } else {
    delete viewer;
  }
}

void TFileViewWindow::HandleEvent(TEvent& event) {
  if (event.what == evBroadcast && event.message.command == cmViewerStack) {
    auto info = static_cast<std::uint16_t>(event.message.infoLong);
    int low = info & 0xFF;
    if ((info & 0xFF00) == cmViewerCascade) {
      MoveTo(BaseX + low, BaseY + low);
      // From 2, successive receivers shift by 2, 1 and 0; the next decrement borrows from the high
      // byte, so later windows stay put.
      --event.message.infoLong;
      info = static_cast<std::uint16_t>(event.message.infoLong);
    }
    if ((info & 0xFF00) == cmViewerCount) {
      TEvent cascade = MakeCommandEvent(evBroadcast, cmViewerStack);
      cascade.message.infoLong = cmViewerCascade + (info & 0xFF);
      if (TProgram::Application != nullptr) TProgram::Application->PutEvent(cascade);
      ++event.message.infoLong;
    }
  }
  TWindow::HandleEvent(event);
}
