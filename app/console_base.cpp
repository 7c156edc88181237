#include "app/console_base.h"

#include <initializer_list>
#include <utility>

#include "app/clock_view.h"
#include "app/exit_notes.h"
#include "app/idle_timers.h"
#include "app/standard_boxes.h"
#include "app/video_modes.h"
#include "core/program_state.h"
#include "core/saver_state.h"
#include "core/time_of_day.h"
#include "core/version_text.h"
#include "editors/editor_windows.h"
#include "editors/rescue_files.h"
#include "logging/log_file.h"
#include "platform/signals.h"
#include "reference/wait_box.h"
#include "terminal/interpret.h"
#include "terminal/screen_window.h"
#include "terminal/term_device.h"
#include "terminal/term_screen.h"
#include "terminal/term_window.h"
#include "tv/check_menu_bar.h"
#include "tv/desktop.h"
#include "tv/event_queue.h"
#include "tv/frame.h"
#include "tv/message_box.h"
#include "tv/screen.h"

namespace {

// Behind the terminal window's title while the line is lost.
constexpr char kLineDownTitle[] = " - LINE DOWN";

// The shortest of timeouts in milliseconds, -1 (none) counting as no limit.
int SoonestTimeout(std::initializer_list<int> timeouts) {
  int soonest = -1;
  for (int t : timeouts)
    if (t >= 0 && (soonest < 0 || t < soonest)) soonest = t;
  return soonest;
}

}  // namespace

TConsoleBase::TConsoleBase()
    : Saver(Random, [this](std::uint16_t mode) {
        bool ok = ::SetScreenMode(mode);
        LocateTermScreen();
        return ok;
      }) {}

void TConsoleBase::RescueOnQuit() {
  if (!TGroup::QuitAll || DeskTop == nullptr) return;
  for (const TRescue& rescue : RescueModifiedEditors(*DeskTop, RescueFallbackDirs()))
    AddExitNote(RescueNote(rescue));
}

void TConsoleBase::InsertClock() {
  Clock = new TClockView(TRect(Size.x - 9, 0, Size.x, 1), true);
  Clock->GrowMode = gfGrowLoX | gfGrowHiX;
  Insert(Clock);
}

TCheckMenuBar* TConsoleBase::CheckMenuBar() const { return static_cast<TCheckMenuBar*>(MenuBar); }

void TConsoleBase::ShowAbout() {
  MessageBox(std::string("\x03KORVELT   VERSION ") + std::string(EditionVersionText()) +
                 "\r\x03"
                 "Operator console for S12 exchanges"
                 "\r\x03"
                 "Made by the KORVELT developers",
             mfInformation | mfOKButton);
}

// The lines of the previous run are shown again, not logged again, and the
// watchers of the receive step do not see them.
void TConsoleBase::ReloadLog() {
  if (Config.LogMode == kLogModeOff || TermWindow == nullptr) return;
  auto* waitBox = new TWaitBox(" One moment please...");
  DeskTop->Insert(waitBox);
  TScreen::Flush();
  TTermDevice& device = *TermWindow->Device;
  device.Log->ReadBack(static_cast<std::size_t>(device.BufSize),
                       [&device](const std::string& line) { device.AddLine(line); });
  device.ShowEnd();
  delete waitBox;
}

void TConsoleBase::ReopenPort(std::uint16_t mode) {
  if (TermWindow == nullptr) return;
  TTermDevice& device = *TermWindow->Device;
  device.Port.Close();
  TakePortResult(device.OpenPort(mode));
  // An opening empties the ring: the screen reads it from the start again.
  if (ScreenWindow != nullptr && ScreenWindow->Screen != nullptr) ScreenWindow->Screen->ReadPos = 0;
}

void TConsoleBase::TakePortResult(const serial::TComOpenResult& result) {
  // The old mode loses its mark; the status-line rebuild marks the new one.
  if (MenuBar != nullptr) CheckMenuBar()->ClearCheck(Config.ComMode);
  Config.ComMode = result.Mode;
  Config.PortLabel.Assign(result.Settings.Port);
  Config.SpeedLabel.Assign(result.Settings.Speed);
  Config.FramingLabel.Assign(result.Settings.Framing);
  RefreshFlags |= kRefreshStatusLine;
  if (!result.Ok) ShowError(result.Error);
}

void TConsoleBase::HandleEvent(TEvent& event) {
  if (event.what == evMouseDown && (event.mouse.buttons & mbRightButton)) {
    ClearEvent(event);
    PutEvent(MakeKeyEvent(kbEnter));
    return;
  }
  TApplication::HandleEvent(event);
  if (event.what != evCommand) return;
  if (HandleEditorCommand(*this, ClipWindow, event)) return;
  if (DispatchCommand(event.message.command)) ClearEvent(event);
}

void TConsoleBase::DisposeClipboard() { DisposeClipWindow(ClipWindow); }

void TConsoleBase::CreateClipboard() { ClipWindow = CreateClipWindow(*this); }

// The screen keeps reading the ring too: the receiver does not wait for it,
// so what it skipped now would be lost to it. Its drawing goes to the screen
// buffer only, which the redraw after the child replaces anyway.
bool TConsoleBase::WhileChildRuns() {
  if (ScreenWindow != nullptr && ScreenWindow->Screen != nullptr) Interpret(*ScreenWindow->Screen);
  if (TermWindow != nullptr && TermWindow->Device->ReceiveQuietly()) ReceivedDuringChild_ = true;
  if (TermWindow != nullptr) TermWindow->Device->Port.PumpTx();
  return !platform::QuitRequested();
}

void TConsoleBase::ChildEnded() {
  if (ReceivedDuringChild_ && TermWindow != nullptr) TermWindow->Device->ShowEnd();
  ReceivedDuringChild_ = false;
}

void TConsoleBase::ShowErrorLines(const std::string& lines) { ::ShowErrorLines(lines); }

// The screen keeps its grid, cursor and modes; only its view moves to the
// window's new extent below the command line.
void TConsoleBase::LocateTermScreen() {
  if (ScreenWindow == nullptr || ScreenWindow->Screen == nullptr) return;
  TRect bounds = ScreenWindow->GetExtent();
  ++bounds.a.y;
  ScreenWindow->Screen->Locate(bounds);
}

void TConsoleBase::TogglePrinter() {
  if (TermWindow == nullptr) return;
  TLogFile& log = *TermWindow->Device->Log;
  if (Config.PrinterOn)
    log.ClosePrinter();
  else
    log.OpenPrinter();
}

// Called on every status-line rebuild (each idle pass while a WAIT runs):
// only a changed title redraws, and only the frame that shows it.
void TConsoleBase::UpdateLogTitle() {
  if (TermWindow == nullptr) return;
  std::string title = LogTitle();
  if (TermWindow->Device->Port.LineDown()) title += kLineDownTitle;
  if (title == TermWindow->Title) return;
  TermWindow->Title = std::move(title);
  if (TermWindow->Frame != nullptr) TermWindow->Frame->DrawView();
}

// The saver sees the event before the status line does, so that the key or
// click that ends a saver cannot become a status-line command (F9 would send
// a break, F7 a batch line).
void TConsoleBase::GetEvent(TEvent& event) {
  FetchEvent(event);
  TScreenSaver::NoteEvent(event);
  OfferToStatusLine(event);
  if (event.what == evNothing) return;
  ShowReceived();
  pacer_.Shown(TEventQueue::Clock()->Millis());
  if (event.what == evKeyDown) pacer_.KeyPressed();
}

void TConsoleBase::HandleResize() {
  Saver.End();
  TApplication::HandleResize();
}

void TConsoleBase::ShowReceived() {
  if (ScreenWindow != nullptr && ScreenWindow->Screen != nullptr)
    ScreenWindow->Screen->ShowPending();
  if (TermWindow != nullptr) TermWindow->Device->ShowPending();
}

void TConsoleBase::ReceivePass() {
  bool took = false;
  if (ScreenWindow != nullptr && ScreenWindow->Screen != nullptr)
    took = Interpret(*ScreenWindow->Screen);
  if (TermWindow != nullptr) {
    took = TermWindow->Device->Receive() || took;
    TermWindow->Device->Log->PollPrinter();
    TermWindow->PumpSending();
  }
  if (pacer_.Pass(took, TEventQueue::Clock()->Millis())) ShowReceived();
  SuperviseLine();
  // Replies are sent from here, not posted: a menu or a dialog would take the event.
  if (TermWindow != nullptr) TermWindow->AnswerRequests();
}

void TConsoleBase::StepClockAndSaver(platform::TimeOfDay now) {
  // A box shown while the application is still being built (a line that
  // does not open) runs this before the clock exists.
  if (SaverState < 3 && Clock != nullptr) Clock->Update();
  Saver.Step(SecondsOfDay(now), TEventQueue::MouseWhere);
}

int TConsoleBase::IdleTimeout() {
  if (ScreenWindow != nullptr && ScreenWindow->Screen != nullptr &&
      InterpretWaiting(*ScreenWindow->Screen))
    return 0;
  if (BatchDue()) return 0;
  int clock = Clock != nullptr ? Clock->MillisToNextUpdate() : -1;
  int timers = IdleWaitMillis(TEventQueue::Clock()->Time());
  int retry = TermWindow != nullptr ? TermWindow->Device->Port.MillisToRetry() : -1;
  int sending = TermWindow != nullptr ? TermWindow->Device->Port.MillisToTx() : -1;
  int shown = pacer_.MillisToShow(TEventQueue::Clock()->Millis());
  int reply = TermWindow != nullptr ? TermWindow->MillisToReply() : -1;
  return SoonestTimeout({clock, timers, retry, sending, shown, reply, Saver.StepTimeout()});
}

void TConsoleBase::SuperviseLine() {
  if (TermWindow == nullptr) return;
  serial::LineEvent event = TermWindow->Device->Port.SuperviseLine();
  lineMarks_.Note(*TermWindow->Device, *TEventQueue::Clock());
  if (event == serial::LineEvent::None) return;
  // The opening emptied the ring: the screen reads it from the start again.
  if (event == serial::LineEvent::Back && ScreenWindow != nullptr &&
      ScreenWindow->Screen != nullptr)
    ScreenWindow->Screen->ReadPos = 0;
  UpdateLogTitle();
}
