/*
 * Builds the console window, turns events into bytes for the port, and handles stalled sending and
 * owed replies on idle passes. An event goes to the base window first; what remains reaches
 * HandleKey or PerformCommand, whose sending goes through SendKey and SendText into the port's
 * queue. PumpSending has the port write that queue, and AnswerRequests adds a reply once it is
 * due. Device can be null, so it is tested before use.
 */
#include "terminal/term_window.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "batch/batch_interpreter.h"
#include "core/batch_state.h"
#include "core/commands.h"
#include "core/program_state.h"
#include "core/send_line.h"
#include "terminal/answer_back.h"
#include "terminal/command_end.h"
#include "terminal/command_history.h"
#include "terminal/command_line.h"
#include "terminal/term_device.h"
#include "terminal/term_palette.h"
#include "terminal/term_reply.h"
#include "tv/desktop.h"
#include "tv/message_box.h"
#include "tv/program.h"
#include "tv/screen.h"
#include "tv/scroll_bar.h"
#include "tv/valid_view.h"

namespace {

constexpr std::uint8_t kEscChar = 0x1B, kCan = 0x18, kSub = 0x1A;

TRect DeskTopExtent() {
  if (TProgram::DeskTop != nullptr) return TProgram::DeskTop->GetExtent();
  return TRect(0, 0, TScreen::ScreenWidth, TScreen::ScreenHeight);
}

// Esc ends a running or paused batch at every nesting level.
void CancelBatch() {
  if (BatchState != kBatchIdle) BatchClose(false);
}

// The commands after which no other view is offered the event.
bool ConsumesEvent(std::uint16_t command) {
  switch (command) {
    case cmScrollLineDown:
    case cmScrollLineUp:
    case cmScrollPageDown:
    case cmScrollPageUp:
    case cmSendTypedLine:
    case cmSendBatchLine:
      return true;
    default:
      return false;
  }
}

}  // namespace

TTermWindow::TTermWindow(std::uint16_t comMode, platform::Clock& clock, platform::Waiter& waiter,
                         const TTermRules& rules)
    : TWindow(DeskTopExtent(), "KORVELT", 1), Rules(rules), clock_(clock) {
  // The mouse's interrupt line, asked anew at every start: a Linux mouse is
  // never on a serial line, so no port is ever given up for it.
  Config.MouseIrq = 0;
  Flags = wfMove | wfGrow | wfZoom;
  Options |= ofTileable;
  State &= static_cast<std::uint16_t>(~sfShadow);
  Palette = wpCyanWindow;

  // In an 80 x 25 window the interior is (1,1)-(79,24): the device takes (1,2)-(79,24), the
  // command line (1,1)-(76,2), and the history button the last three columns of that first row.
  TRect r = GetExtent();
  r.Grow(-1, -1);
  TScrollBar* hScrollBar = StandardScrollBar(sbHorizontal | sbHandleKeyboard);
  vScrollBar_ = StandardScrollBar(sbVertical | sbHandleKeyboard);
  Device = InsertValid(*this, new TTermDevice(TRect(r.a.x, r.a.y + 1, r.b.x, r.b.y), hScrollBar,
                                              vScrollBar_, clock, waiter, rules));
  if (Device != nullptr) {
    std::fill(std::begin(Device->LastTwo), std::end(Device->LastTwo), std::uint8_t{0});
    PortResult = Device->OpenPort(comMode);
    std::fill(std::begin(Device->PromptPos), std::end(Device->PromptPos), std::uint8_t{1});
  }

  TRect line(r.a.x, r.a.y, r.b.x - 3, r.a.y + 1);
  CmdLine = new TCommandLine(line, kCommandLineMax, true, rules);
  CmdLine->GrowMode = gfGrowHiX;
  Insert(CmdLine);
  CmdHistory = new TCommandHistory(TRect(line.b.x, line.a.y, line.b.x + 3, line.b.y), CmdLine,
                                   rules.HistoryId);
  CmdHistory->GrowMode = gfGrowLoX | gfGrowHiX;
  Insert(CmdHistory);
  CmdLine->Select();
}

// The base destructor, which frees the views, runs after this body, so Device is still valid here.
TTermWindow::~TTermWindow() {
  if (Device != nullptr) {
    Device->Port.Close();
    Device->Log.reset();
  }
}

const TPalette& TTermWindow::GetPalette() const { return TermWindowPalette(Palette); }

void TTermWindow::SizeLimits(TPoint& min, TPoint& max) {
  TWindow::SizeLimits(min, max);
  min = TPoint{16, 6};
}

void TTermWindow::HandleEvent(TEvent& event) {
  // The inner views get the event first. One they have cleared matches neither branch below, so a
  // key taken by the command line is not sent a second time.
  TWindow::HandleEvent(event);
  if (event.what == evKeyDown || event.what == evTermKey) {
    HandleKey(event.keyDown.charCode(), event.keyDown.scanCode());
    ClearEvent(event);
  } else if (event.what == evCommand || event.what == evTermCommand) {
    std::uint16_t command = event.message.command;
    // Commands such as cmBreak or cmSendMM are performed too but stay uncleared, so other views
    // can still act on them.
    if (PerformCommand(command, event.message.infoPtr) && ConsumesEvent(command)) ClearEvent(event);
  }
}

// CR is left out of the first send, so an Enter cannot go out twice; EndsCommand alone decides on
// it. Any other character is sent first, which also adds it to TypedLine, and only then may the
// line end follow and record the complete line in the history.
void TTermWindow::HandleKey(std::uint8_t ch, std::uint8_t scan) {
  if (ch == kEscChar) CancelBatch();
  if (ch != kCr) SendKey(ch, scan, kLineRecord, true);
  if (EndsCommand(ch, Rules.SendNowAlways)) SendKey(kCr, 0, kLineRecord, false);
}

bool TTermWindow::PerformCommand(std::uint16_t command, void* info) {
  bool mmc = Config.LinkMode == kLinkMmc;
  bool fromBatch = info == &BatchSender;
  switch (command) {
    case cmScrollLineDown:
      ScrollBy(1);
      return true;
    case cmScrollLineUp:
      ScrollBy(-1);
      return true;
    case cmScrollPageDown:
      ScrollBy(vScrollBar_->PgStep);
      return true;
    case cmScrollPageUp:
      ScrollBy(-vScrollBar_->PgStep);
      return true;
    case cmBreak:
      if (!mmc)
        SendKey(kEscChar, 0, kLineKeep, false);
      else if (Device != nullptr)
        Device->Port.QueueBreak();
      return true;
    case cmCancelLine:
      SendKey(kCan, 0, kLineKeep, false);
      return true;
    case cmCancelVax:
      SendKey(kSub, 0, kLineKeep, false);
      return true;
    case cmSendMM:
      SendText("MM", kLineClear, true);
      return true;
    // The password is never recorded in the command history. The batch
    // sends it after the exchange's request; the operator is asked first
    // when the request is not the last thing received.
    case cmSendPassword:
      // A batch gets past the question because fromBatch is tested first. In MMC mode a stored ABC
      // goes out as ABC; and then the line end. kLineClear wipes the copy SendKey collects in
      // TypedLine.
      if (fromBatch || PasswordWanted())
        SendText(mmc ? Config.MmcPassword.Str() + ";" : Config.MmcPassword.Str(), kLineClear,
                 false);
      return true;
    case cmSendTypedLine:
      // The cast is unchecked: whoever posts this command must pass a TCommandLine or null.
      SendTyped(static_cast<TCommandLine*>(info));
      return true;
    // Batch lines (user keys among them) go out in the case they were written in.
    case cmSendBatchLine:
      SendText(SendLine, kLineClear, false);
      return true;
    default:
      return false;
  }
}

// Numbers the command so that a stall can be traced back to it. Numbers start at 1, leaving 0 for
// everything that is not a typed command, hence the reset at the end. The text kept is what the
// operator typed (LastSent), while SendLine is what goes out. A 17th entry pushes out the oldest.
void TTermWindow::SendTyped(TCommandLine* source) {
  if (Device != nullptr) Device->Port.SetTxLine(++lastTyped_);
  typed_.push_back({lastTyped_, source, source != nullptr ? source->LastSent : SendLine});
  if (typed_.size() > kTypedKept) typed_.pop_front();
  SendText(SendLine, kLineRecord, true);
  if (Device != nullptr) Device->Port.SetTxLine(0);
}

void TTermWindow::PumpSending() {
  if (Device == nullptr || Device->Port.PumpTx() != serial::TxEvent::Stalled) return;
  std::uint32_t line = Device->Port.StalledLine();
  for (const TypedSend& sent : typed_) {
    if (sent.Line != line || line == 0) continue;
    (sent.Source != nullptr ? sent.Source : CmdLine)->GiveBack(sent.Text);
    break;
  }
  typed_.clear();
  TellStalled();
}

void TTermWindow::TellStalled() {
  MessageBox(CentredLines({"The exchange has taken nothing",
                           "from the line for 10 s:", "what was to be sent is dropped"}),
             mfError | mfOKButton);
}

bool TTermWindow::PasswordWanted() {
  if (Device != nullptr && Device->PasswordAsked()) return true;
  return AskSendPassword();
}

bool TTermWindow::AskSendPassword() {
  return MessageBox(
             CentredLines({"The exchange has not asked", "for a password.", "Send it anyway?"}),
             mfConfirmation | mfYesButton | mfNoButton | mfNoDefault) == cmYes;
}

void TTermWindow::AnswerRequests() {
  // This is a flag, not a count: several enquiries between two passes owe one answer-back.
  if (EnquirySeen) {
    OwedReplies.Owe(AnswerBack());
    EnquirySeen = false;
  }
  std::int64_t now = clock_.Millis();
  OwedReplies.Schedule(now);
  // Taken off the list first: a box shown while it is sent cannot send it again.
  if (std::optional<std::string> reply = OwedReplies.TakeDue(now)) {
    SendSequence(*reply);
    // The clock is read again because now was taken before the sending, which may have taken time.
    OwedReplies.Sent(clock_.Millis());
  }
}

int TTermWindow::MillisToReply() const { return OwedReplies.MillisToDue(clock_.Millis()); }

void TTermWindow::ScrollBy(int delta) { vScrollBar_->SetValue(vScrollBar_->Value + delta); }
