// TProgram and TApplication: the root view owning the desktop, the menu bar
// and the status line, and the event loop with its idle hook and its single
// pending event.
#pragma once
#include "tv/group.h"

class TDeskTop;
class TMenuBar;
class TStatusLine;
class TDialog;

// Palette choices.
enum : std::int16_t { apColor = 0, apBlackWhite = 1, apMonochrome = 2 };

class TProgram : public TGroup {
 public:
  // The platform must be installed (TScreen, TEventQueue) before construction.
  // The most derived class calls InitViews() from its constructor, so that its
  // own InitStatusLine, InitMenuBar and InitDeskTop are the ones used.
  TProgram();
  ~TProgram() override;

  // FetchEvent, then OfferToStatusLine.
  void GetEvent(TEvent& event) override;
  // Keeps exactly one pending event: a later put replaces an earlier one.
  void PutEvent(const TEvent& event) override;
  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  virtual void Idle();
  // Milliseconds the loop may sleep when nothing happens: -1 means until input
  // or a wake-up, 0 means the idle work wants to run again at once.
  virtual int IdleTimeout();
  virtual void InitScreen();
  virtual void OutOfMemory() {}
  std::uint16_t Run();

  virtual TStatusLine* InitStatusLine(const TRect& r);
  virtual TMenuBar* InitMenuBar(const TRect& r);
  virtual TDeskTop* InitDeskTop(const TRect& r);
  // Replace the menu bar or status line at run time; the old one is destroyed.
  // While the old one is busy (a menu is open, a click on the status line is
  // being tracked) the new one waits and takes over as soon as it is free.
  void SetMenuBar(TMenuBar* menuBar);
  void SetStatusLine(TStatusLine* statusLine);

  // Checks the dialog, runs it modally with data in and out of rec (may be
  // null), destroys it and returns the command that ended it.
  std::uint16_t ExecuteDialog(TDialog* dialog, void* rec);
  // Inserts p when its Valid agrees; otherwise destroys it and returns null.
  TView* InsertWindow(TView* p);
  // True when the desktop's selected window lets the focus go.
  bool CanMoveFocus();
  // The innermost view whose modal loop runs (an open menu, dialog or box):
  // it alone gets the events; the program itself when none is open.
  TView* ModalView();

  static TProgram* Application;
  static TDeskTop* DeskTop;
  static TMenuBar* MenuBar;
  static TStatusLine* StatusLine;
  static std::int16_t AppPalette;
  // The limit of the object heap in 16-byte paragraphs, a setting the program
  // makes at start (0: no limit). The input-history size is set through
  // SetHistorySize of the history list.
  static unsigned long HeapLimitParagraphs;

 protected:
  void InitViews();
  // Returns the pending event first, then keyboard and mouse input; when there
  // is none it calls Idle, shows the screen and then waits for input, a
  // wake-up or the time IdleTimeout asks for (no time when Idle posted an
  // event, which it then returns).
  void FetchEvent(TEvent& event);
  // Status-line keys, and clicks on the status line, become its commands.
  // Inside a modal dialog an Alt+letter goes to the dialog first, so that
  // its hot letters come before the status line's keys; the status line
  // gets the key only when the dialog leaves it (EventError).
  void OfferToStatusLine(TEvent& event);
  // An Alt+letter that the modal dialog left becomes the status line's
  // command, the next event.
  void EventError(TEvent& event) override;
  // The terminal changed size, or came back after a stop: the screen takes
  // the terminal's size and everything is drawn again.
  virtual void HandleResize();
  TEvent Pending;

 private:
  void TakeOverPending();
  // True while the innermost modal view is a dialog.
  bool InModalDialog();
  // The Alt+letter held back from the status line for the modal dialog.
  std::uint16_t DeferredKey_ = 0;
  TMenuBar* PendingMenuBar_ = nullptr;
  TStatusLine* PendingStatusLine_ = nullptr;
  void UpdateCursor();
  void QuitNow();
  static bool QuitRequested_;
  friend class TGroup;
};

class TApplication : public TProgram {
 public:
  TApplication();
  void HandleEvent(TEvent& event) override;
  void Tile();
  void Cascade();
  // The area of the desktop that Tile and Cascade use.
  virtual TRect GetTileRect();
};
