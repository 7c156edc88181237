/*
 * Clicks and hot keys go through FocusLink to the link's owner and leave Light alone. Light
 * changes when the focus broadcast arrives, and Draw turns it into a colour pair.
 */
#include "tv/label.h"

#include "tv/group.h"
#include "tv/hot_key.h"

TLabel::TLabel(const TRect& bounds, std::string text, TView* link)
    : TStaticText(bounds, std::move(text)),
      Link(link),
      Light(link != nullptr && link->GetState(sfFocused)) {
  Options |= ofPreProcess | ofPostProcess;
  EventMask |= evBroadcast;
}

const TPalette& TLabel::GetPalette() const {
  static const TPalette p("\x07\x08\x09\x09", 4);
  return p;
}

void TLabel::Draw() {
  // The low byte colours plain text, the high byte the hot letter: 0x0402 takes palette entries 2
  // and 4.
  std::uint16_t color = GetColor(Light ? 0x0402 : 0x0301);
  TDrawBuffer b;
  b.MoveChar(0, ' ', static_cast<std::uint8_t>(color), Size.x);
  b.MoveCStr(1, Text, color);
  if (ShowMarkers) b.PutChar(0, Light ? 0xAF : ' ');
  WriteLine(0, 0, Size.x, 1, b);
}

void TLabel::HandleEvent(TEvent& event) {
  TStaticText::HandleEvent(event);
  if (event.what == evMouseDown) {
    FocusLink(event);
  } else if (event.what == evKeyDown) {
    if (HotKeyPressed(*this, event.keyDown, Text)) FocusLink(event);
  } else if (event.what == evBroadcast && Link != nullptr &&
             (event.message.command == cmReceivedFocus ||
              event.message.command == cmReleasedFocus)) {
    // Asks the link itself, as the broadcast may be about another view's focus.
    Light = Link->GetState(sfFocused);
    DrawView();
  }
}

void TLabel::FocusLink(TEvent& event) {
  if (Link != nullptr && (Link->Options & ofSelectable) && (Link->State & sfDisabled) == 0 &&
      Link->Owner != nullptr)
    Link->Owner->Focus(Link);
  // The event is used up even when the link cannot take the focus.
  ClearEvent(event);
}
