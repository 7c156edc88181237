// TEditWindow: a window around a file editor with its indicator and scroll
// bars, titled with the file name, "Untitled" or "Clipboard".
#pragma once
#include <string>

#include "tv/window.h"

class TFileEditor;

class TEditWindow : public TWindow {
 public:
  // An empty fileName opens an untitled, empty text. Whether the file could
  // be loaded is Valid(cmValid), as for any window.
  TEditWindow(const TRect& bounds, std::string fileName, std::int16_t number);

  // The clipboard's window only hides; any other asks its editor (Valid).
  void Close() override;
  const std::string& GetTitle(int maxSize) const override;
  // cmUpdateTitle from the editor redraws the frame with the new title.
  void HandleEvent(TEvent& event) override;
  void SizeLimits(TPoint& min, TPoint& max) override;

  TFileEditor* Editor = nullptr;

 private:
  mutable std::string ShownTitle_;
};

// The smallest size of an editor window.
constexpr TPoint kMinEditWinSize{24, 6};
