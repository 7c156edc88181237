// TWindow: a movable, resizable group with a frame, title and number, in one
// of three colour schemes.
#pragma once
#include <string>

#include "tv/group.h"

class TFrame;
class TScrollBar;

// Window flags.
enum : std::uint8_t { wfMove = 0x01, wfGrow = 0x02, wfClose = 0x04, wfZoom = 0x08 };
// Window palettes.
enum : std::int16_t { wpBlueWindow = 0, wpCyanWindow = 1, wpGrayWindow = 2 };
// Window number for windows that have none.
constexpr std::int16_t wnNoNumber = 0;

// Scroll-bar options for StandardScrollBar.
enum : std::uint16_t { sbHorizontal = 0x0000, sbVertical = 0x0001, sbHandleKeyboard = 0x0002 };

class TWindow : public TGroup {
 public:
  TWindow(const TRect& bounds, std::string title, std::int16_t number);
  ~TWindow() override;

  virtual void Close();
  const TPalette& GetPalette() const override;
  virtual const std::string& GetTitle(int maxSize) const;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t state, bool enable) override;
  void SizeLimits(TPoint& min, TPoint& max) override;
  virtual void Zoom();
  // A scroll bar on the right (sbVertical) or bottom edge of the frame, inserted
  // into the window.
  TScrollBar* StandardScrollBar(std::uint16_t options);

  std::uint8_t Flags = wfMove | wfGrow | wfClose | wfZoom;
  TRect ZoomRect;
  std::int16_t Number;
  std::int16_t Palette = wpBlueWindow;
  TFrame* Frame = nullptr;
  std::string Title;

 protected:
  // The frame view; a window subclass may supply another.
  virtual TFrame* InitFrame(const TRect& bounds);
};

// The smallest size a window can be made.
constexpr TPoint kMinWinSize{16, 6};
