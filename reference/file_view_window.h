// TFileViewWindow: the window around a file viewer, grey, tileable, with a
// scroll bar on each of two frame edges. All viewer windows re-stack
// themselves diagonally from BaseX, BaseY when a new one opens, through two
// desktop broadcasts of the command cmViewerStack whose info word
// (message.infoLong) tells them apart:
//   FD00h + count: each viewer window puts FC00h + count into the event
//     queue and counts itself; the last put (by the back-most) stays;
//   FC00h + k: the window moves to BaseX + k, BaseY + k and lowers k, so
//     the front-most goes furthest to the lower right.
#pragma once
#include <cstdint>
#include <string>

#include "reference/file_viewer.h"
#include "tv/window.h"

enum : std::uint16_t { cmViewerStack = 1070 };
enum : std::uint16_t { cmViewerCount = 0xFD00, cmViewerCascade = 0xFC00 };

class TFileViewWindow : public TWindow {
 public:
  // title's control characters are shown as blanks. Ok tells whether the
  // viewer has something to show; Viewer is null otherwise.
  TFileViewWindow(const TRect& bounds, const std::string& title, const std::string& fileName,
                  std::uint8_t shift);

  void HandleEvent(TEvent& event) override;

  int BaseX = 1;
  int BaseY = 3;
  TFileViewer* Viewer = nullptr;
  bool Ok = false;
  TViewerStatus Status = TViewerStatus::NotFound;
  // The name of the copy the viewer tried to make (for the message when it failed).
  std::string TempName;
};
