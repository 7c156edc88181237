// TConsoleApp: the console's application object. It starts the program in a
// fixed order (settings, options, framework, tables, screen mode, the line,
// clock, histories) and stops it in a fixed order (histories, line, settings,
// temporary files), dispatches the console's commands and runs the idle cycle.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/frame_pacer.h"
#include "app/line_marks_keeper.h"
#include "core/version_text.h"
#include "options/child_host.h"
#include "savers/saver_random.h"
#include "savers/screen_saver.h"
#include "serial/com_port.h"
#include "tv/program.h"

class TClockView;
class TCheckMenuBar;
class TScreenWindow;
class TTermWindow;
class TEditWindow;

class TConsoleApp : public TApplication, private TChildHost {
 public:
  // args: the command-line arguments after the program name. The platform
  // (screen, input, waiter, clock) must be installed.
  explicit TConsoleApp(const std::vector<std::string>& args);
  ~TConsoleApp() override;

  const TPalette& GetPalette() const override;
  // The framework's GetEvent with the screen saver noting activity before
  // the status line sees the event; every event finds the terminal views
  // showing what they received; a key has the next received bytes (its
  // echo) shown at once.
  void GetEvent(TEvent& event) override;
  void HandleEvent(TEvent& event) override;
  void Idle() override;
  int IdleTimeout() override;
  TMenuBar* InitMenuBar(const TRect& r) override;
  TStatusLine* InitStatusLine(const TRect& r) override;

  void ShowAbout();
  // Closes the line and opens it with mode; a failure shows one error box.
  void ReopenPort(std::uint16_t mode);

  TClockView* Clock = nullptr;
  // The emulated screen, behind the terminal window; both live as long as
  // the application (the terminal window owns the line and the log).
  TScreenWindow* ScreenWindow = nullptr;
  TTermWindow* TermWindow = nullptr;
  // The hidden window of the clipboard editor.
  TEditWindow* ClipWindow = nullptr;
  // The savers' random numbers, seeded at start from the time of day.
  TSaverRandom Random;
  TScreenSaver Saver;

 private:
  void BuildTerminalWindows();
  void InsertClock();
  // Shows what the terminal views received and left to show.
  void ShowReceived();
  // The running log into the scroll-back, behind a wait box.
  void ReloadLog();
  // Keeps the texts of an opening of the line; a failure shows one error box.
  void TakePortResult(const serial::TComOpenResult& result);
  void LocateTermScreen();
  void TogglePrinter();
  // The log's title, and " - LINE DOWN" behind it while the line is lost.
  void UpdateLogTitle();
  // A lost line (or one that never opened) is retried; the title says so
  // until it is back, and the scroll-back and the log get a mark when it
  // goes and when it is back; the screen then reads the emptied ring from
  // its start.
  void SuperviseLine();
  TCheckMenuBar* CheckMenuBar() const;
  bool DispatchCommand(std::uint16_t command);
  void RefreshBars();

  // The basic build's start, stop, idle cycle and commands (basic_app.cpp).
  void StartBasic();
  void StopBasic();
  void BasicIdle();
  bool BasicBatchStepDue();
  bool DispatchBasicCommand(std::uint16_t command);
  void RefreshBasicBars();
  void SelectBasicVideo(std::uint16_t command);
  void CloseAllWindows();

  // Around a child program (the DOS shell, a tool).
  void DisposeClipboard() override;
  void CreateClipboard() override;
  bool WhileChildRuns() override;
  void ChildEnded() override;
  void ShowErrorLines(const std::string& lines) override;
  // Set when the line brought something while the child ran.
  bool ReceivedDuringChild_ = false;
  TFramePacer pacer_;
  TLineMarksKeeper lineMarks_;
};
