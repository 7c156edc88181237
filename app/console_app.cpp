#include "app/console_app.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/batch_idle.h"
#include "tv/check_menu_bar.h"
#include "app/clock_view.h"
#include "app/file_commands.h"
#include "core/commands.h"
#include "core/config_file.h"
#include "app/console_menu_bar.h"
#include "app/console_status_line.h"
#include "core/history_file.h"
#include "core/key_batch.h"
#include "app/idle_timers.h"
#include "core/program_state.h"
#include "app/radio_checks.h"
#include "app/reference_commands.h"
#include "app/standard_boxes.h"
#include "app/startup_options.h"
#include "app/video_modes.h"
#include "basic/basic_menu_bar.h"
#include "basic/basic_status_line.h"
#include "core/edition.h"
#include "batch/batch_interpreter.h"
#include "core/batch_state.h"
#include "core/user_keys_state.h"
#include "editors/editor_windows.h"
#include "editors/rescue_files.h"
#include "editors/log_edit_window.h"
#include "logging/log_file.h"
#include "options/external_tools.h"
#include "options/option_dialogs.h"
#include "platform/signals.h"
#include "reference/wait_box.h"
#include "core/saver_state.h"
#include "core/link_mode.h"
#include "serial/com_mode.h"
#include "terminal/command_history.h"
#include "terminal/interpret.h"
#include "terminal/line_down_notice.h"
#include "terminal/screen_window.h"
#include "terminal/term_device.h"
#include "terminal/term_screen.h"
#include "terminal/term_window.h"
#include "userkeys/user_key_file.h"
#include "tv/app_palette.h"
#include "tv/editor.h"
#include "tv/editor_dialogs.h"
#include "tv/file_dialog_hook.h"
#include "tv/desktop.h"
#include "tv/event_queue.h"
#include "tv/frame.h"
#include "tv/history_list.h"
#include "tv/menu_bar.h"
#include "tv/message_box.h"
#include "tv/screen.h"
#include "tv/status_line.h"

namespace {

// The framework's object heap limit in paragraphs, and the history buffer.
constexpr unsigned long kHeapLimitParagraphs = 8096;
constexpr unsigned kHistoryBufferSize = 2048;
// Behind the terminal window's title while the line is lost.
constexpr char kLineDownTitle[] = " - LINE DOWN";

// The shortest of timeouts in milliseconds, -1 (none) counting as no limit.
int SoonestTimeout(std::initializer_list<int> timeouts) {
  int soonest = -1;
  for (int t : timeouts)
    if (t >= 0 && (soonest < 0 || t < soonest)) soonest = t;
  return soonest;
}

platform::TimeOfDay Now() { return TEventQueue::Clock()->Time(); }

// Applies the start-up options to the settings of this run.
void ApplyOptions(const TStartupOptions& options) {
  if (options.Color) Config.TermColor = *options.Color;
  XonXoffOption = options.XonXoff;
  FrameColor = TextColor = Config.TermColor;
  CharDelay = options.Delay ? *options.Delay : Config.TxDelay;
}

}  // namespace

TConsoleApp::TConsoleApp(const std::vector<std::string>& args)
    : Saver(Random, [this](std::uint16_t mode) {
        bool ok = ::SetScreenMode(mode);
        LocateTermScreen();
        return ok;
      }) {
  if (IsBasicEdition()) {
    StartBasic();  // without start-up options
    return;
  }
  TProgram::HeapLimitParagraphs = kHeapLimitParagraphs;
  SetHistorySize(kHistoryBufferSize);
  Random.Seed(static_cast<std::uint32_t>(HundredthsOfDay(Now())));
  LoadConfig(Config);
  LoadUserKeys();
  PromptMatched = false;
  TStartupOptions options = ParseStartupOptions(args);
  ApplyOptions(options);
  // The editor windows ask and report through the standard dialogs, and
  // "Save file as" is the file dialog.
  TEditor::EditorDialog = StdEditorDialog;
  EditorFileDialog = FileDialogEditorHook;
  // No editor writes over the active log.
  TFileEditor::SaveCheck = ActiveLogSaveCheck;

  InitViews();
  ClipWindow = CreateClipWindow(*this);

  RefreshFlags = kRefreshMenuBar | kRefreshStatusLine;
  BatchReady = false;
  BatchState = kBatchIdle;
  LinePending = false;
  LoadAnsTables(AnsTables);
  ::SetScreenMode(Config.VideoMode);  // a mode the terminal cannot show: silently not
  BuildTerminalWindows();
  ReloadLog();

  InsertClock();
  LoadHistoryFile();
  BatchLevel = 0;
  if (options.BatchName) BatchOpen(*options.BatchName);
}

// Columns 71 to 79 of an 80-column screen: the last nine of the top row.
void TConsoleApp::InsertClock() {
  Clock = new TClockView(TRect(Size.x - 9, 0, Size.x, 1), true);
  Clock->GrowMode = gfGrowLoX | gfGrowHiX;
  Insert(Clock);
}

TConsoleApp::~TConsoleApp() {
  // Ended by a hang-up or a request to end (SIGHUP, SIGTERM, SIGINT): no
  // window was asked whether to save, so modified editor text goes to
  // rescue files first.
  if (TGroup::QuitAll && DeskTop != nullptr) RescueModifiedEditors(*DeskTop);
  if (IsBasicEdition()) {
    StopBasic();
    return;
  }
  if (BatchState != kBatchIdle) BatchClose(false);
  StoreHistoryFile();
  // The screen window outlives the line's ring.
  if (ScreenWindow != nullptr && ScreenWindow->Screen != nullptr) ScreenWindow->Screen->Ring = nullptr;
  delete TermWindow;  // closes the line, then the log
  TermWindow = nullptr;
  Config.VideoMode = TScreen::ScreenMode;
  SaveConfig(Config);
  EraseKeyBatch();
}

const TPalette& TConsoleApp::GetPalette() const {
  if (AppPalette != apColor || IsBasicEdition()) return TApplication::GetPalette();
  // The cyan window palette's frames and scroller text follow the terminal colour.
  static TPalette palette;
  palette = AppColorPalette();
  std::uint8_t background = FrameColor & 0x70;
  palette.Set(kCyanWindowEntries + kWindowFramePassive, background | 0x07);
  palette.Set(kCyanWindowEntries + kWindowFrameActive, background | 0x0F);
  palette.Set(kCyanWindowEntries + kWindowFrameIcon, background | 0x0F);
  palette.Set(kCyanWindowEntries + kWindowScrollerText, TextColor);
  return palette;
}

TMenuBar* TConsoleApp::InitMenuBar(const TRect& r) {
  if (IsBasicEdition()) return BuildBasicMenuBar(r);
  return BuildMenuBar(r, UserKeys);
}

TStatusLine* TConsoleApp::InitStatusLine(const TRect& r) {
  if (IsBasicEdition()) return BuildBasicStatusLine(r);
  return BuildStatusLine(r);
}

TCheckMenuBar* TConsoleApp::CheckMenuBar() const { return static_cast<TCheckMenuBar*>(MenuBar); }

void TConsoleApp::ShowAbout() {
  MessageBox(std::string("\x03KORVELT   VERSION ") + std::string(EditionVersionText()) +
                 "\r\x03" "Operator console for S12 exchanges" "\r\x03" "Made by the KORVELT developers",
             mfInformation | mfOKButton);
}

// Both windows cover the desktop, the screen window behind. The terminal
// window is built first because its device brings the line whose receive
// ring the screen reads; nothing shows before both are inserted.
void TConsoleApp::BuildTerminalWindows() {
  TRect extent = DeskTop->GetExtent();
  auto* term = new TTermWindow(Config.ComMode, *TEventQueue::Clock(), *TEventQueue::Waiter());
  TakePortResult(term->PortResult);
  ScreenWindow = static_cast<TScreenWindow*>(
      InsertWindow(new TScreenWindow(extent, term->Device->Port.Ring())));
  TTermScreen* screen = ScreenWindow != nullptr ? ScreenWindow->Screen : nullptr;
  // The opening emptied the ring: whatever has come since is the screen's too.
  if (screen != nullptr) {
    screen->ReadPos = 0;
    screen->DeferShow = true;
  }
  TermWindow = static_cast<TTermWindow*>(InsertWindow(term));
  if (TermWindow != nullptr) TermWindow->Device->DeferShow = true;
  // Without the terminal window there is no line, and no ring to read.
  if (TermWindow == nullptr && screen != nullptr) screen->Ring = nullptr;
  UpdateLogTitle();
}

// The lines of the previous run are shown again, not logged again, and the
// watchers of the receive step do not see them.
void TConsoleApp::ReloadLog() {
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

void TConsoleApp::ReopenPort(std::uint16_t mode) {
  if (TermWindow == nullptr) return;
  TTermDevice& device = *TermWindow->Device;
  device.Port.Close();
  TakePortResult(device.OpenPort(mode));
  // An opening empties the ring: the screen reads it from the start again.
  if (ScreenWindow != nullptr && ScreenWindow->Screen != nullptr) ScreenWindow->Screen->ReadPos = 0;
}

void TConsoleApp::TakePortResult(const serial::TComOpenResult& result) {
  // The old mode loses its mark; the status-line rebuild marks the new one.
  if (MenuBar != nullptr) CheckMenuBar()->ClearCheck(Config.ComMode);
  Config.ComMode = result.Mode;
  Config.PortLabel.Assign(result.Settings.Port);
  Config.SpeedLabel.Assign(result.Settings.Speed);
  Config.FramingLabel.Assign(result.Settings.Framing);
  RefreshFlags |= kRefreshStatusLine;
  if (!result.Ok) ShowError(result.Error);
}

void TConsoleApp::HandleEvent(TEvent& event) {
  if (event.what == evMouseDown && (event.mouse.buttons & mbRightButton)) {
    ClearEvent(event);
    PutEvent(MakeKeyEvent(kbEnter));
    return;
  }
  if (event.what == evKeyDown && event.keyDown.keyCode == kbAltSpace && !IsBasicEdition()) {
    FilterOn = !FilterOn;
    ClearEvent(event);
    RefreshFlags |= kRefreshMenuBar | kRefreshStatusLine;
    return;
  }
  TApplication::HandleEvent(event);
  if (event.what != evCommand) return;
  if (HandleEditorCommand(*this, ClipWindow, event)) return;
  bool done = IsBasicEdition() ? DispatchBasicCommand(event.message.command)
                               : DispatchCommand(event.message.command);
  if (done) ClearEvent(event);
}

// The console's commands in the order they are checked; true when the
// command was carried out and the event is done.
bool TConsoleApp::DispatchCommand(std::uint16_t command) {
  if (command == cmBatchStatus) {
    if (BatchStatus()) PutEvent(MakeCommandEvent(evCommand, cmBatchfile));
    return true;
  }
  if (command == cmPrinter) {
    TogglePrinter();
    return false;
  }
  if (command == cmAutoMode) {
    Config.AutoMode = !Config.AutoMode;
    RefreshFlags |= kRefreshStatusLine;
    return true;
  }
  if (command == cmForce) {
    // Nothing would go out: the batch holds its line until the line is back.
    if (LineUp) BatchReady = true;
    else TellLineDown();
    return true;
  }
  if (command >= cmVideo25 && command <= cmVideo34) {
    return SelectVideoMode(command & 0x7FFF, CheckMenuBar(), [this] { LocateTermScreen(); });
  }
  if (auto mode = serial::ModeForCommand(command, Config.ComMode)) {
    ReopenPort(*mode);
    return true;
  }
  if (command == cmLinkMode) {
    Config.LinkMode = Config.LinkMode >= kLinkVax ? kLinkMmc : Config.LinkMode + 1;
    RefreshFlags |= kRefreshStatusLine;
    return false;
  }
  if (command >= cmColumns80 && command <= cmColumns160) {
    static constexpr std::uint8_t kColumns[] = {80, 132, 160};
    CheckMenuBar()->ClearCheck(Config.ColumnChoice);
    Config.ColumnChoice = command;
    CheckMenuBar()->SetCheck(command);
    Config.TermColumns = kColumns[command - cmColumns80];
    return true;
  }
  if (command == cmNoSaver || command == cmBlankSaver || command == cmLifeSaver ||
      command == cmAntSaver || command == cmRandomSaver || command == cmChaoticSaver) {
    CheckMenuBar()->ClearCheck(Config.SaverChoice);
    Config.SaverChoice = command;
    CheckMenuBar()->SetCheck(command);
    return true;
  }
  if (command == cmToggleClock) {
    Clock->ToggleMode();
    return true;
  }
  if (command == cmAbout) {
    ShowAbout();
    return true;
  }
  if (DispatchFileCommand(*this, command)) return true;
  if (RunOptionDialog(command)) return true;
  if (command == cmRunShell) {
    RunShell(*this);
    return true;
  }
  if (command >= cmTool1 && command < cmTool1 + kToolCount) {
    RunTool(command - cmTool1, *this);
    return true;
  }
  return DispatchReferenceCommand(command);
}

void TConsoleApp::DisposeClipboard() { DisposeClipWindow(ClipWindow); }

void TConsoleApp::CreateClipboard() { ClipWindow = CreateClipWindow(*this); }

// The screen keeps reading the ring too: the receiver does not wait for it,
// so what it skipped now would be lost to it. Its drawing goes to the screen
// buffer only, which the redraw after the child replaces anyway.
bool TConsoleApp::WhileChildRuns() {
  if (ScreenWindow != nullptr && ScreenWindow->Screen != nullptr) Interpret(*ScreenWindow->Screen);
  if (TermWindow != nullptr && TermWindow->Device->ReceiveQuietly()) ReceivedDuringChild_ = true;
  return !platform::QuitRequested();
}

void TConsoleApp::ChildEnded() {
  if (ReceivedDuringChild_ && TermWindow != nullptr) TermWindow->Device->ShowEnd();
  ReceivedDuringChild_ = false;
}

void TConsoleApp::ShowErrorLines(const std::string& lines) { ::ShowErrorLines(lines); }

// A new menu bar gets its marks before it takes over: while a menu is open it
// waits, and marks set meanwhile would go to the bar it replaces.
void TConsoleApp::RefreshBars() {
  TRect screen(0, 0, Size.x, Size.y);
  if (RefreshFlags & kRefreshMenuBar) {
    TCheckMenuBar* bar = BuildMenuBar(screen, UserKeys);
    SetRadioChecks(*bar);
    SetMenuBar(bar);
  }
  if (RefreshFlags & kRefreshStatusLine) {
    UpdateLogTitle();
    SetStatusLine(BuildStatusLine(screen));
    if (!(RefreshFlags & kRefreshMenuBar)) SetRadioChecks(*CheckMenuBar());
  }
  RefreshFlags = 0;
}

// The screen keeps its grid, cursor and modes; only its view moves to the
// window's new extent below the command line.
void TConsoleApp::LocateTermScreen() {
  if (ScreenWindow == nullptr || ScreenWindow->Screen == nullptr) return;
  TRect bounds = ScreenWindow->GetExtent();
  ++bounds.a.y;
  ScreenWindow->Screen->Locate(bounds);
}

void TConsoleApp::TogglePrinter() {
  if (TermWindow == nullptr) return;
  TLogFile& log = *TermWindow->Device->Log;
  if (Config.PrinterOn) log.ClosePrinter();
  else log.OpenPrinter();
}

// Called on every status-line rebuild (each idle pass while a WAIT runs):
// only a changed title redraws, and only the frame that shows it.
void TConsoleApp::UpdateLogTitle() {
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
void TConsoleApp::GetEvent(TEvent& event) {
  FetchEvent(event);
  TScreenSaver::NoteEvent(event);
  OfferToStatusLine(event);
  if (event.what == evNothing) return;
  ShowReceived();
  pacer_.Shown(TEventQueue::Clock()->Millis());
  if (event.what == evKeyDown) pacer_.KeyPressed();
}

void TConsoleApp::ShowReceived() {
  if (ScreenWindow != nullptr && ScreenWindow->Screen != nullptr) ScreenWindow->Screen->ShowPending();
  if (TermWindow != nullptr) TermWindow->Device->ShowPending();
}

// Received bytes are interpreted, watched and logged on every pass; they are
// shown as the pacer says. The bars are rebuilt last, with what the pass
// changed.
void TConsoleApp::Idle() {
  if (IsBasicEdition()) {
    BasicIdle();
    return;
  }
  TApplication::Idle();
  bool took = false;
  if (ScreenWindow != nullptr && ScreenWindow->Screen != nullptr) took = Interpret(*ScreenWindow->Screen);
  if (TermWindow != nullptr) {
    took = TermWindow->Device->Receive() || took;
    TermWindow->Device->Log->PollPrinter();
  }
  if (pacer_.Pass(took, TEventQueue::Clock()->Millis())) ShowReceived();
  SuperviseLine();
  // The host asks for the keypad's application keys; the terminal then sends them.
  TScreen::SetKeypadTransmit(Config.LinkMode == kLinkVax && Config.KeypadAppMode);
  platform::TimeOfDay now = Now();
  StepWaitCountdown(SecondsOfDay(now));
  if (EnquirySeen) {
    PutEvent(MakeCommandEvent(evTermCommand, cmAnswerBack));
    EnquirySeen = false;
  } else {
    IdleBatchStep(now, TermWindow);
  }
  // After the batch step, so that what it changed (a WAIT begun, its
  // seconds counted down) shows in this pass, not after the loop's sleep.
  RefreshBars();
  // A box shown while the application is still being built (a line that
  // does not open) runs this before the clock exists.
  if (SaverState < 3 && Clock != nullptr) Clock->Update();
  Saver.Step(SecondsOfDay(now), TEventQueue::MouseWhere);
}

// At once while the screen has bytes it can take (the rest of a page after
// a clear) or while the batch can read or send a line; else the clock's next
// second, or sooner when a batch timer, a new try of the line or the showing
// of received bytes is due; -1 (no limit) when none has a time.
int TConsoleApp::IdleTimeout() {
  if (ScreenWindow != nullptr && ScreenWindow->Screen != nullptr && InterpretWaiting(*ScreenWindow->Screen))
    return 0;
  if (IsBasicEdition() ? BasicBatchStepDue() : BatchHasWork()) return 0;
  int clock = Clock != nullptr ? Clock->MillisToNextUpdate() : -1;
  int timers = IdleWaitMillis(Now());
  int retry = TermWindow != nullptr ? TermWindow->Device->Port.MillisToRetry() : -1;
  int shown = pacer_.MillisToShow(TEventQueue::Clock()->Millis());
  return SoonestTimeout({clock, timers, retry, shown, Saver.StepTimeout()});
}

void TConsoleApp::SuperviseLine() {
  if (TermWindow == nullptr) return;
  serial::LineEvent event = TermWindow->Device->Port.SuperviseLine();
  lineMarks_.Note(*TermWindow->Device, *TEventQueue::Clock());
  if (event == serial::LineEvent::None) return;
  // The opening emptied the ring: the screen reads it from the start again.
  if (event == serial::LineEvent::Back && ScreenWindow != nullptr && ScreenWindow->Screen != nullptr)
    ScreenWindow->Screen->ReadPos = 0;
  UpdateLogTitle();
}
