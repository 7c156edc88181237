/*
 * Splits the window between a screen fed from the receive ring and a command line with its history
 * button. Events go through these inner views first; leftover keys and transmit commands are then
 * queued again under terminal event types.
 */
#include "terminal/screen_window.h"

#include "core/commands.h"
#include "terminal/command_history.h"
#include "terminal/command_line.h"
#include "terminal/term_palette.h"
#include "terminal/term_screen.h"
#include "tv/valid_view.h"

namespace {

// The commands of the screen window that the terminal window carries out.
bool PassedOn(std::uint16_t command) {
  switch (command) {
    case cmBreak:
    case cmCancelVax:
    case cmCancelLine:
    case cmSendPassword:
    case cmSendMM:
      return true;
    default:
      return false;
  }
}

}  // namespace

TScreenWindow::TScreenWindow(const TRect& bounds, const serial::RxRing& ring)
    : TWindow(bounds, "", 2) {
  State &= static_cast<std::uint16_t>(~sfShadow);
  Flags = 0;
  Palette = wpCyanWindow;

  TRect r = GetExtent();
  Screen = InsertValid(*this, new TTermScreen(TRect(r.a.x, r.a.y + 1, r.b.x, r.b.y)));
  // Screen stays null if InsertValid yields no view. Otherwise reading starts at the ring's
  // present position, so earlier bytes are not replayed.
  if (Screen != nullptr) {
    Screen->Ring = &ring;
    Screen->ReadPos = ring.RxHead.load();
    Screen->ReadCount = ring.Written.load();
    Screen->ReadResets = ring.Resets.load();
  }

  // At 80 columns the line takes 0..76 and the button 77..79.
  TRect line(r.a.x, r.a.y, r.b.x - 3, r.a.y + 1);
  CmdLine = new TCommandLine(line, kCommandLineMax, false);
  Insert(CmdLine);
  CmdHistory = new TCommandHistory(TRect(line.b.x, line.a.y, line.b.x + 3, line.b.y), CmdLine,
                                   kCommandHistoryId);
  Insert(CmdHistory);
  CmdLine->Select();
}

const TPalette& TScreenWindow::GetPalette() const { return TermWindowPalette(Palette); }

void TScreenWindow::HandleEvent(TEvent& event) {
  TWindow::HandleEvent(event);
  if (event.what == evCommand && PassedOn(event.message.command)) {
    PutEvent(MakeCommandEvent(evTermCommand, event.message.command));
    ClearEvent(event);
  } else if (event.what == evKeyDown) {
    // Only the type changes; posted as evKeyDown, the key would come back here endlessly.
    TEvent key = event;
    key.what = evTermKey;
    PutEvent(key);
    ClearEvent(event);
  }
}
