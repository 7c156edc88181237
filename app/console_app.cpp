#include "app/console_app.h"

#include <string>

#include "app/batch_idle.h"
#include "app/clock_view.h"
#include "app/console_menu_bar.h"
#include "app/console_status_line.h"
#include "app/file_commands.h"
#include "app/idle_timers.h"
#include "app/radio_checks.h"
#include "app/reference_commands.h"
#include "app/standard_boxes.h"
#include "app/startup_options.h"
#include "app/video_modes.h"
#include "batch/batch_interpreter.h"
#include "core/batch_state.h"
#include "core/commands.h"
#include "core/config_file.h"
#include "core/history_file.h"
#include "core/key_batch.h"
#include "core/link_mode.h"
#include "core/program_state.h"
#include "core/saver_state.h"
#include "core/user_keys_state.h"
#include "editors/editor_windows.h"
#include "editors/log_edit_window.h"
#include "options/external_tools.h"
#include "options/option_dialogs.h"
#include "serial/com_mode.h"
#include "serial/line_tables.h"
#include "terminal/command_history.h"
#include "terminal/line_down_notice.h"
#include "terminal/screen_window.h"
#include "terminal/term_device.h"
#include "terminal/term_screen.h"
#include "terminal/term_window.h"
#include "tv/app_palette.h"
#include "tv/check_menu_bar.h"
#include "tv/desktop.h"
#include "tv/editor.h"
#include "tv/editor_dialogs.h"
#include "tv/event_queue.h"
#include "tv/file_dialog_hook.h"
#include "tv/history_list.h"
#include "tv/menu_bar.h"
#include "tv/screen.h"
#include "tv/status_line.h"
#include "userkeys/user_key_file.h"

namespace {

// The framework's object heap limit in paragraphs, and the history buffer.
constexpr unsigned long kHeapLimitParagraphs = 8096;
constexpr unsigned kHistoryBufferSize = 2048;

platform::TimeOfDay Now() { return TEventQueue::Clock()->Time(); }

// Applies the start-up options to the settings of this run.
void ApplyOptions(const TStartupOptions& options) {
  if (options.Color) Config.TermColor = *options.Color;
  XonXoffOption = options.XonXoff;
  FrameColor = TextColor = Config.TermColor;
  CharDelay = options.Delay ? *options.Delay : Config.TxDelay;
  // The line named on the command line is the start port's for this run;
  // KORVELT.CFG keeps only the mode.
  if (options.Line) {
    bool useCom2 = (serial::AvoidMouse(Config.ComMode, Config.MouseIrq) & serial::kModeCom2) != 0;
    serial::SetPortLine(useCom2, *options.Line);
  }
}

}  // namespace

TConsoleApp::TConsoleApp(const std::vector<std::string>& args) {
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

TConsoleApp::~TConsoleApp() {
  RescueOnQuit();
  if (BatchState != kBatchIdle) BatchClose(false);
  StoreHistoryFile();
  // The screen window outlives the line's ring.
  if (ScreenWindow != nullptr && ScreenWindow->Screen != nullptr)
    ScreenWindow->Screen->Ring = nullptr;
  delete TermWindow;  // closes the line, then the log
  TermWindow = nullptr;
  Config.VideoMode = TScreen::ScreenMode;
  SaveConfig(Config);
  EraseKeyBatch();
}

const TPalette& TConsoleApp::GetPalette() const {
  if (AppPalette != apColor) return TApplication::GetPalette();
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

TMenuBar* TConsoleApp::InitMenuBar(const TRect& r) { return BuildMenuBar(r, UserKeys); }

TStatusLine* TConsoleApp::InitStatusLine(const TRect& r) { return BuildStatusLine(r); }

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

void TConsoleApp::HandleEvent(TEvent& event) {
  if (event.what == evKeyDown && event.keyDown.keyCode == kbAltSpace) {
    FilterOn = !FilterOn;
    ClearEvent(event);
    RefreshFlags |= kRefreshMenuBar | kRefreshStatusLine;
    return;
  }
  TConsoleBase::HandleEvent(event);
}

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
    if (LineUp)
      BatchReady = true;
    else
      TellLineDown();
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

// Received bytes first (with the replies they owe), then the keypad's mode,
// the WAIT countdown, the batch, the bars, the clock and the saver. The bars are
// rebuilt after the batch step, so that what it changed (a WAIT begun, its
// seconds counted down) shows in this pass, not after the loop's sleep.
void TConsoleApp::Idle() {
  TApplication::Idle();
  ReceivePass();
  // The host asks for the keypad's application keys; the terminal then sends them.
  TScreen::SetKeypadTransmit(Config.LinkMode == kLinkVax && Config.KeypadAppMode);
  platform::TimeOfDay now = Now();
  StepWaitCountdown(SecondsOfDay(now));
  IdleBatchStep(now, TermWindow);
  RefreshBars();
  StepClockAndSaver(now);
}

bool TConsoleApp::BatchDue() { return BatchHasWork(); }
