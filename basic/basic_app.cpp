#include "basic/basic_app.h"

#include "app/standard_boxes.h"
#include "app/video_modes.h"
#include "basic/basic_batch.h"
#include "basic/basic_batchfile_dialog.h"
#include "basic/basic_config_file.h"
#include "basic/basic_edition.h"
#include "basic/basic_logfile_dialog.h"
#include "basic/basic_menu_bar.h"
#include "basic/basic_password.h"
#include "basic/basic_status_line.h"
#include "basic/basic_term_window.h"
#include "basic/basic_video.h"
#include "core/active_log.h"
#include "core/basic_commands.h"
#include "core/batch_state.h"
#include "core/commands.h"
#include "core/history_file.h"
#include "core/link_mode.h"
#include "core/program_state.h"
#include "core/saver_state.h"
#include "core/time_of_day.h"
#include "editors/editor_windows.h"
#include "editors/log_edit_window.h"
#include "logging/log_file.h"
#include "options/external_tools.h"
#include "serial/com_mode.h"
#include "terminal/line_down_notice.h"
#include "terminal/term_device.h"
#include "tv/check_menu_bar.h"
#include "tv/desktop.h"
#include "tv/editor.h"
#include "tv/editor_dialogs.h"
#include "tv/event_queue.h"
#include "tv/file_dialog_hook.h"
#include "tv/file_editor.h"
#include "tv/history_list.h"
#include "tv/screen.h"
#include "tv/window.h"

namespace {

constexpr unsigned long kBasicHeapLimitParagraphs = 8192;
constexpr unsigned kBasicHistoryBufferSize = 4096;

// The status-line commands that the terminal window performs: they reach it
// here when another window has the focus.
bool IsTermCommand(std::uint16_t command) {
  return command >= cmBasicBreak && command <= cmBasicPassword && command != cmBasicForce;
}

void ShowBasicVideoModeError() { ShowError("Videomode not Availible"); }

}  // namespace

TBasicApp::TBasicApp() {
  TProgram::HeapLimitParagraphs = kBasicHeapLimitParagraphs;
  SetHistorySize(kBasicHistoryBufferSize);
  Random.Seed(static_cast<std::uint32_t>(TEventQueue::Clock()->Millis()));
  LoadBasicConfig(BasicConfig, Config);
  LoadBasicPassword(Config);
  CharDelay = 0;
  XonXoffOption = false;
  TEditor::EditorDialog = StdEditorDialog;
  EditorFileDialog = FileDialogEditorHook;
  // No editor writes over the active log, open or not.
  TFileEditor::SaveCheck = ActiveLogSaveCheck;
  ProtectClosedLog = true;

  InitViews();
  ClipWindow = CreateClipWindow(*this);
  RefreshFlags = kRefreshStatusLine;
  BatchReady = false;
  BatchState = kBatchIdle;
  if (!::SetScreenMode(Config.VideoMode)) ShowBasicVideoModeError();
  auto* term = new TBasicTermWindow(Config.ComMode, *TEventQueue::Clock(), *TEventQueue::Waiter());
  TakePortResult(term->PortResult);
  TermWindow = static_cast<TTermWindow*>(InsertWindow(term));
  UpdateLogTitle();
  ReloadLog();

  InsertClock();
  LoadHistoryFile();
  SetBasicRadioChecks(*CheckMenuBar());
}

TBasicApp::~TBasicApp() {
  RescueOnQuit();
  if (BatchState != kBatchIdle) BasicBatchEnd();
  StoreHistoryFile();
  bool logActive = TermWindow != nullptr && TermWindow->Device->Log->LogOpen();
  delete TermWindow;  // closes the line, then the log
  TermWindow = nullptr;
  Config.VideoMode = TScreen::ScreenMode;
  SaveBasicConfig(BasicConfig, Config, logActive, RefreshFlags);
}

TMenuBar* TBasicApp::InitMenuBar(const TRect& r) { return BuildBasicMenuBar(r); }

TStatusLine* TBasicApp::InitStatusLine(const TRect& r) { return BuildBasicStatusLine(r); }

void TBasicApp::Idle() {
  TApplication::Idle();
  ReceivePass();
  if (BatchDue()) PutEvent(MakeCommandEvent(evTermCommand, cmBasicBatchStep));
  if (RefreshFlags != 0) RefreshBars();
  StepClockAndSaver(TEventQueue::Clock()->Time());
}

// The batch step goes to the terminal window, which a menu, dialog or box
// that is open keeps from getting it: the batch waits until that is closed,
// and the idle cycle neither posts the step in vain nor keeps the loop from
// waiting meanwhile. While the line is down the batch holds its line.
bool TBasicApp::BatchDue() {
  return BatchState == kBatchRunning && BatchReady && LineUp && ModalView() == this;
}

// Only the status line is built anew; the menu bar keeps its entries and
// gets the marks of the settings again.
void TBasicApp::RefreshBars() {
  UpdateLogTitle();
  SetStatusLine(BuildBasicStatusLine(TRect(0, 0, Size.x, Size.y)));
  SetBasicRadioChecks(*CheckMenuBar());
  RefreshFlags = 0;
}

bool TBasicApp::DispatchCommand(std::uint16_t command) {
  if (IsTermCommand(command)) {
    if (TermWindow == nullptr) return true;
    return static_cast<TBasicTermWindow*>(TermWindow)->PerformBasicCommand(command);
  }
  if (command >= cmBasicVideoFirst && command <= cmBasicVideoLast) {
    SelectVideo(command);
    return true;
  }
  if (auto mode = serial::ModeForCommand(command, Config.ComMode)) {
    ReopenPort(*mode);
    return true;
  }
  switch (command) {
    case cmBasicLinkMode:
      Config.LinkMode = Config.LinkMode == kLinkMpt ? kLinkMmc : kLinkMpt;
      RefreshFlags |= kRefreshStatusLine;
      return true;
    case cmBasicBatchPause:
      if (!HasBatchPause()) return false;
      if (BatchState == kBatchIdle)
        PutEvent(MakeCommandEvent(evCommand, cmBatchfile));
      else
        BatchState = BatchState == kBatchRunning ? kBatchPaused : kBatchRunning;
      RefreshFlags |= kRefreshStatusLine;
      return true;
    case cmBasicForce:
      if (LineUp)
        BatchReady = true;
      else
        TellLineDown();
      return true;
    case cmPrinter:
      TogglePrinter();
      return true;
    case cmLogfile:
      BasicLogfileDialog(*this, TermWindow != nullptr ? TermWindow->Device->Log.get() : nullptr);
      return true;
    case cmBatchfile:
      BasicBatchfileDialog(*this);
      return true;
    case cmNoSaver:
    case cmBlankSaver:
    case cmChaoticSaver:
      CheckMenuBar()->ClearCheck(Config.SaverChoice);
      Config.SaverChoice = command;
      CheckMenuBar()->SetCheck(command);
      return true;
    case cmAbout:
      ShowAbout();
      return true;
    case cmDosShell:
      RunShell(*this);
      return true;
    case cmCloseAll:
      CloseAllWindows();
      return true;
    default:
      return false;
  }
}

// A command for the mode in force does nothing; a mode the terminal cannot
// show leaves the one in force and says so.
void TBasicApp::SelectVideo(std::uint16_t command) {
  std::optional<std::uint16_t> mode = BasicVideoMode(command);
  if (!mode || *mode == TScreen::ScreenMode) return;
  CheckMenuBar()->ClearCheck(BasicVideoCommand(Config.VideoMode));
  if (::SetScreenMode(*mode))
    Config.VideoMode = *mode;
  else
    ShowBasicVideoModeError();
  RefreshFlags |= kRefreshStatusLine;
}

// Every window that can be closed is asked to close (an editor with changes
// asks first); the terminal window and the hidden clipboard stay.
void TBasicApp::CloseAllWindows() {
  DeskTop->ForEach([](TView* view) {
    auto* window = dynamic_cast<TWindow*>(view);
    if (window != nullptr && (window->Flags & wfClose) && (window->State & sfVisible))
      Message(window, evCommand, cmClose, window);
  });
}
