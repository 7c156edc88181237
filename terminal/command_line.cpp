/*
 * Sorts each key in a fixed order: host key, scroll key, end of a command, plain editing. The
 * first match consumes the key, and only what is left reaches TInputLine. A command's text does
 * not travel in the posted event but through SetSendLine, while LastSent keeps a copy. GiveBack
 * takes text in the other direction.
 */
#include "terminal/command_line.h"

#include <optional>

#include "core/commands.h"
#include "core/program_state.h"
#include "core/send_line.h"
#include "terminal/command_end.h"
#include "terminal/line_down_notice.h"
#include "terminal/vax_keys.h"
#include "tv/history_list.h"

namespace {

bool Shifted(const KeyDownEvent& key) {
  return (key.controlKeyState & (kbLeftShift | kbRightShift)) != 0;
}

// In VAX mode the host gets the cursor and paging keys: Up, Down, PgUp and
// PgDn always, the keys that edit the line only while the line is empty; and
// with KeypadAppMode the keypad's keys (those with a character).
bool GoesToTheHost(const KeyDownEvent& key, bool lineEmpty) {
  // Shift keeps a key local even in VAX mode, so Shift with PgUp goes on to the scroll keys.
  if (Config.LinkMode != kLinkVax || Shifted(key)) return false;
  // A key with a character is settled here and never reaches the switch, whether or not the line
  // is empty.
  if (key.charCode() != 0) {
    return Config.KeypadAppMode && !KeypadSequence(key.scanCode()).empty();
  }
  switch (key.keyCode) {
    case kbUp:
    case kbDown:
    case kbPgUp:
    case kbPgDn:
      return true;
    case kbLeft:
    case kbRight:
    case kbHome:
    case kbEnd:
    case kbIns:
    case kbDel:
      return lineEmpty;
    default:
      return false;
  }
}

std::optional<std::uint16_t> ScrollCommandFor(std::uint16_t keyCode) {
  switch (keyCode) {
    case kbDown:
      return cmScrollLineDown;
    case kbUp:
      return cmScrollLineUp;
    case kbPgDn:
      return cmScrollPageDown;
    case kbPgUp:
      return cmScrollPageUp;
    default:
      return std::nullopt;
  }
}

}  // namespace

TCommandLine::TCommandLine(const TRect& bounds, int maxLen, bool scrollKeys,
                           const TTermRules& rules)
    : TInputLine(bounds, maxLen), ScrollKeys(scrollKeys), Rules(rules) {}

void TCommandLine::Draw() {
  if (GetState(sfSelected)) {
    TInputLine::Draw();
    return;
  }
  auto color = static_cast<std::uint8_t>(GetColor(3));
  TDrawBuffer b;
  b.MoveChar(0, ' ', color, Size.x);
  b.MoveStr(1, kDirectTypingNotice, color);
  WriteLine(0, 0, Size.x, Size.y, b);
}

void TCommandLine::HandleEvent(TEvent& event) {
  if (event.what == evKeyDown) {
    // Tested before the scroll keys, which would otherwise swallow Up, Down, PgUp and PgDn in VAX
    // mode.
    if (GoesToTheHost(event.keyDown, Data.empty())) {
      TEvent key = event;
      key.what = evTermKey;
      PutEvent(key);
      ClearEvent(event);
      return;
    }
    if (auto scroll = ScrollCommandFor(event.keyDown.keyCode)) {
      if (ScrollKeys) PutEvent(MakeCommandEvent(evTermCommand, *scroll));
      ClearEvent(event);
      return;
    }
    std::uint8_t ch = event.keyDown.charCode();
    if (EndsCommand(ch, Rules.SendNowAlways) && !LineUp) {
      ClearEvent(event);  // the command stays as typed, to be sent once the line is back
      TellLineDown();
      return;
    }
    if (EndsCommand(ch, Rules.SendNowAlways)) {
      // Has to run before Data is cleared. With "ABC" on the line, typing ";" hands on "ABC;" and
      // leaves "ABC" in LastSent; Enter hands on "ABC".
      SetSendLine(ch == kCr ? Data : Data + static_cast<char>(ch));
      LastSent = Data;
      Data.clear();
      SelectAll(false);
      PutEvent(MakeCommandEvent(evTermCommand, Rules.SendTypedCommand, this));
      ClearEvent(event);
      return;
    }
  }
  TInputLine::HandleEvent(event);
}

void TCommandLine::GiveBack(const std::string& text) {
  if (!Data.empty()) {
    // What is being typed now stays untouched; the returned text can be fetched from the history
    // list.
    HistoryAdd(Rules.HistoryId, text);
    return;
  }
  Data = text;
  SelectAll(false);
  DrawView();
}
