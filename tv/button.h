// TButton: a push button with a "~x~" title and a shadow that sends its
// command when pressed by mouse, hot key, Space (focused) or Enter (default).
#pragma once
#include <string>

#include "tv/view.h"

// Button flags.
enum : std::uint8_t {
  bfNormal = 0x00,
  bfDefault = 0x01,
  bfLeftJust = 0x02,
  bfBroadcast = 0x04,
  bfGrabFocus = 0x08,
};

class TButton : public TView {
 public:
  // A button whose command is disabled starts disabled (sfDisabled) and
  // follows the command set from then on.
  TButton(const TRect& bounds, std::string title, std::uint16_t command, std::uint8_t flags);

  void Draw() override;
  // Draws the button raised, or pressed in (down): the face one cell to the
  // right and the shadow gone.
  void DrawState(bool down);
  // Palette: 1 normal, 2 default, 3 selected, 4 disabled text, 5 normal,
  // 6 default, 7 selected hot letter, 8 shadow.
  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  // Becomes the active default button (enable) or gives the role back to the
  // dialog's bfDefault button; only buttons without bfDefault take part.
  void MakeDefault(bool enable);
  // Sends the command: broadcast to the owner with bfBroadcast (infoPtr this),
  // otherwise a command event put into the event queue.
  virtual void Press();
  void SetState(std::uint16_t state, bool enable) override;

  std::string Title;
  std::uint16_t Command;
  std::uint8_t Flags;
  // True while Enter (the cmDefault broadcast) presses this button.
  bool AmDefault;

 private:
  void TrackMouse(TEvent& event);
  void FollowBroadcast(TEvent& event);
  std::uint16_t FaceColors() const;
};
