#include "terminal/command_line.h"

#include <optional>

#include "core/commands.h"
#include "terminal/send_line.h"

namespace {

std::optional<std::uint16_t> ScrollCommandFor(std::uint16_t keyCode) {
  switch (keyCode) {
    case kbDown: return cmScrollLineDown;
    case kbUp: return cmScrollLineUp;
    case kbPgDn: return cmScrollPageDown;
    case kbPgUp: return cmScrollPageUp;
    default: return std::nullopt;
  }
}

}  // namespace

TCommandLine::TCommandLine(const TRect& bounds, int maxLen, bool scrollKeys)
    : TInputLine(bounds, maxLen), ScrollKeys(scrollKeys) {}

void TCommandLine::HandleEvent(TEvent& event) {
  if (event.what == evKeyDown) {
    if (auto scroll = ScrollCommandFor(event.keyDown.keyCode)) {
      if (ScrollKeys) PutEvent(MakeCommandEvent(evTermCommand, *scroll));
      ClearEvent(event);
      return;
    }
    std::uint8_t ch = event.keyDown.charCode();
    if (EndsCommand(ch)) {
      SetSendLine(ch == kCr ? Data : Data + static_cast<char>(ch));
      Data.clear();
      SelectAll(false);
      PutEvent(MakeCommandEvent(evTermCommand, cmSendTypedLine));
      ClearEvent(event);
      return;
    }
  }
  TInputLine::HandleEvent(event);
}
