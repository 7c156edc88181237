// TConsoleBase: what the application objects of the full console and of the
// basic editions share: the terminal window with its line and log, the
// optional screen window, the clock, the screen saver, the pacing of what is
// shown, the receive pass of the idle cycle and the hooks around a child
// program. Each application object starts and stops the program its own way
// and dispatches only its own commands (DispatchCommand).
#pragma once
#include <string>

#include "app/frame_pacer.h"
#include "app/line_marks_keeper.h"
#include "options/child_host.h"
#include "platform/clock.h"
#include "savers/saver_random.h"
#include "savers/screen_saver.h"
#include "serial/com_port.h"
#include "tv/program.h"

class TClockView;
class TCheckMenuBar;
class TScreenWindow;
class TTermWindow;
class TEditWindow;

class TConsoleBase : public TApplication, protected TChildHost {
 public:
  // The platform (screen, input, waiter, clock) must be installed.
  TConsoleBase();

  // The framework's GetEvent with the screen saver noting activity before
  // the status line sees the event; every event finds the terminal views
  // showing what they received; a key has the next received bytes (its
  // echo) shown at once.
  void GetEvent(TEvent& event) override;
  // A right click is an Enter; the editors' commands go to the focused
  // editor or the clipboard; every other command to DispatchCommand.
  void HandleEvent(TEvent& event) override;
  // At once while the screen has bytes it can take (the rest of a page after
  // a clear) or while BatchDue; else the clock's next second, or sooner when
  // a batch timer, a new try of the line, the next byte to send or the
  // showing of received bytes is due; -1 (no limit) when none has a time.
  int IdleTimeout() override;
  // A new terminal size (or the terminal back after a stop) ends a running
  // screen saver before the console is drawn again.
  void HandleResize() override;

  void ShowAbout();
  // Closes the line and opens it with mode; a failure shows one error box.
  void ReopenPort(std::uint16_t mode);

  TClockView* Clock = nullptr;
  // The emulated screen (none in the basic editions), behind the terminal
  // window; both live as long as the application (the terminal window owns
  // the line and the log).
  TScreenWindow* ScreenWindow = nullptr;
  TTermWindow* TermWindow = nullptr;
  // The hidden window of the clipboard editor.
  TEditWindow* ClipWindow = nullptr;
  // The savers' random numbers, seeded at start.
  TSaverRandom Random;
  TScreenSaver Saver;

 protected:
  // The edition's commands in the order they are checked; true when the
  // command was carried out and the event is done.
  virtual bool DispatchCommand(std::uint16_t command) = 0;
  // True while the batch can read or send a line now.
  virtual bool BatchDue() = 0;

  // Ended by a hang-up or a request to end (SIGHUP, SIGTERM, SIGINT): no
  // window was asked whether to save, so modified editor text goes to
  // rescue files; where each went, or that it failed, is told on standard
  // error once the terminal is restored. The first step of each
  // application object's stop.
  void RescueOnQuit();
  // Columns 71 to 79 of an 80-column screen: the last nine of the top row.
  void InsertClock();
  // The running log into the scroll-back, behind a wait box.
  void ReloadLog();
  // Keeps the texts of an opening of the line; a failure shows one error box.
  void TakePortResult(const serial::TComOpenResult& result);
  void LocateTermScreen();
  void TogglePrinter();
  // The log's title, and " - LINE DOWN" behind it while the line is lost.
  void UpdateLogTitle();
  TCheckMenuBar* CheckMenuBar() const;
  // The receive step of the idle cycle: received bytes are interpreted,
  // watched and logged on every pass and shown as the pacer says; then the
  // line is supervised, and the reply owed to the exchange that is due goes out.
  void ReceivePass();
  // The clock (while no saver runs) and the saver's next step.
  void StepClockAndSaver(platform::TimeOfDay now);

 private:
  // Shows what the terminal views received and left to show.
  void ShowReceived();
  // A lost line (or one that never opened) is retried; the title says so
  // until it is back, and the scroll-back and the log get a mark when it
  // goes and when it is back; the screen then reads the emptied ring from
  // its start.
  void SuperviseLine();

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
