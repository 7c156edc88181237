/*
 * Turns keys into posted events, and answering commands into the end of a modal run. Esc and Enter
 * are not acted on directly: each is cleared and reposted, so the cancel command comes back
 * through HandleEvent like one from a button.
 */
#include "tv/dialog.h"

TDialog::TDialog(const TRect& bounds, std::string title)
    : TWindow(bounds, std::move(title), wnNoNumber) {
  GrowMode = 0;
  Flags = wfMove | wfClose;
  Palette = dpGrayDialog;
}

const TPalette& TDialog::GetPalette() const {
  static const TPalette p(
      "\x20\x21\x22\x23\x24\x25\x26\x27\x28\x29\x2A\x2B\x2C\x2D\x2E\x2F"
      "\x30\x31\x32\x33\x34\x35\x36\x37\x38\x39\x3A\x3B\x3C\x3D\x3E\x3F",
      32);
  return p;
}

void TDialog::HandleEvent(TEvent& event) {
  // Runs first, so a key already cleared there is no longer evKeyDown below.
  TWindow::HandleEvent(event);
  if (event.what == evKeyDown) {
    if (event.keyDown.keyCode == kbEsc) {
      ClearEvent(event);
      PutEvent(MakeCommandEvent(evCommand, cmCancel));
    } else if (event.keyDown.keyCode == kbEnter) {
      ClearEvent(event);
      PutEvent(MakeCommandEvent(evBroadcast, cmDefault));
    }
    return;
  }
  if (event.what == evCommand) {
    switch (event.message.command) {
      case cmOK:
      case cmCancel:
      case cmYes:
      case cmNo:
        // Outside a modal run the command stays uncleared for others to handle.
        if (State & sfModal) {
          EndModal(event.message.command);
          ClearEvent(event);
        }
        break;
      default:
        break;
    }
  }
}

// Cancel skips TGroup::Valid, so unacceptable input cannot hold the dialog open.
bool TDialog::Valid(std::uint16_t command) { return command == cmCancel || TGroup::Valid(command); }
