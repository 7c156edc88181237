#include "basic/basic_term_window.h"

#include <string>

#include "basic/basic_batch.h"
#include "basic/basic_edition.h"
#include "basic/basic_term_rules.h"
#include "core/basic_commands.h"
#include "core/batch_state.h"
#include "core/commands.h"
#include "core/program_state.h"
#include "core/send_line.h"
#include "terminal/command_end.h"
#include "terminal/command_line.h"
#include "terminal/term_device.h"

namespace {

constexpr std::uint8_t kEscChar = 0x1B, kCan = 0x18;

bool IsScrollCommand(std::uint16_t command) {
  return command >= cmScrollLineDown && command <= cmScrollPageUp;
}

// The fixed text of a status-line command that sends one, or nullptr.
const char* FixedText(std::uint16_t command) {
  switch (command) {
    case cmBasicYes:
      return HasBatchPause() ? nullptr : "Y?";
    case cmBasicNo:
      return HasBatchPause() ? nullptr : "N?";
    case cmBasicAll:
      return "ALL?";
    case cmBasicSendMM:
      return "MM";
    default:
      return nullptr;
  }
}

}  // namespace

TBasicTermWindow::TBasicTermWindow(std::uint16_t comMode, platform::Clock& clock,
                                   platform::Waiter& waiter)
    : TTermWindow(comMode, clock, waiter, BasicTermRules()) {
  Flags = 0;
  // It keeps the desktop less its bottom row whatever the screen's size.
  GrowMode = gfGrowHiX | gfGrowHiY;
  Options &= static_cast<std::uint16_t>(~ofTileable);
  State |= sfShadow;
  TRect bounds = GetBounds();
  --bounds.b.y;
  ChangeBounds(bounds);
  CmdLine->GrowMode = 0;
}

void TBasicTermWindow::HandleEvent(TEvent& event) {
  if (event.what == evCommand || event.what == evTermCommand) {
    std::uint16_t command = event.message.command;
    if (IsScrollCommand(command)) {
      TTermWindow::HandleEvent(event);
      return;
    }
    // The full build's own sending commands share numbers with the basic
    // build's other commands: only the window's views see them.
    TWindow::HandleEvent(event);
    if (event.what != evNothing && PerformBasicCommand(command)) ClearEvent(event);
    return;
  }
  TWindow::HandleEvent(event);
  if (event.what == evKeyDown) {
    SendKeyNow(event.keyDown.charCode());
    ClearEvent(event);
  }
}

bool TBasicTermWindow::PerformBasicCommand(std::uint16_t command) {
  if (const char* text = FixedText(command)) {
    SendText(text, kLineClear, true);
    return true;
  }
  switch (command) {
    case cmBasicSendTyped:
      SendText(SendLine, kLineRecord, true);
      return true;
    case cmBasicBatchStep:
      if (auto line = BasicBatchStep()) SendText(*line, kLineClear, true);
      return true;
    case cmBasicBreak:
      SendBreak();
      return true;
    case cmBasicCancel:
      SendKey(kCan, 0, kLineKeep, false);
      return true;
    // The password is never recorded in the command history.
    case cmBasicPassword:
      if (PasswordWanted()) SendText(Config.MmcPassword.Str() + ";", kLineClear, true);
      return true;
    default:
      return false;
  }
}

void TBasicTermWindow::SendKeyNow(std::uint8_t ch) {
  if (ch == 0) return;
  if (ch != kCr) SendKey(ch, 0, kLineRecord, true);
  if (IsSendNowChar(ch)) SendKey(kCr, 0, kLineRecord, true);
}

// MPTMON: ESC; MMC: a break on the line. Then a running batch ends.
void TBasicTermWindow::SendBreak() {
  if (Config.LinkMode == kLinkMpt)
    SendKey(kEscChar, 0, kLineKeep, false);
  else if (Device != nullptr)
    Device->Port.QueueBreak();
  if (BatchState != kBatchIdle) BasicBatchEnd();
}
