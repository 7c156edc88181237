/*
 * Builds the root view with its desktop, status line and menu bar, feeds events to the loops and
 * acts on commands the views leave over. GetEvent is the centre: a call first lets waiting bars
 * take over, then takes the pending event, a queued one, or spends an idle pass and a wait. What
 * it gets is offered to the status line, which may turn it into a command; an Alt+letter held back
 * for a modal dialog returns through EventError. The parts are reached through statics that are
 * null while a part is absent.
 */
#include "tv/program.h"

#include <algorithm>
#include <utility>

#include "platform/key_codes.h"
#include "tv/app_palette.h"
#include "tv/desktop.h"
#include "tv/dialog.h"
#include "tv/event_queue.h"
#include "tv/menu.h"
#include "tv/menu_bar.h"
#include "tv/screen.h"
#include "tv/status_line.h"

TProgram* TProgram::Application = nullptr;
TDeskTop* TProgram::DeskTop = nullptr;
TMenuBar* TProgram::MenuBar = nullptr;
TStatusLine* TProgram::StatusLine = nullptr;
std::int16_t TProgram::AppPalette = apColor;
unsigned long TProgram::HeapLimitParagraphs = 0;

TProgram::TProgram() : TGroup(TRect(0, 0, TScreen::ScreenWidth, TScreen::ScreenHeight)) {
  Application = this;
  TGroup::QuitAll = false;
  InitScreen();
  State = sfVisible | sfSelected | sfFocused | sfModal | sfExposed;
  Options = 0;
}

TProgram::~TProgram() {
  // A waiting bar was never inserted, so it is not among Subviews_ and the loop below would not
  // reach it.
  delete PendingMenuBar_;
  delete PendingStatusLine_;
  // The views go first, while the statics still name them.
  while (!Subviews_.empty()) delete Subviews_.back();
  DeskTop = nullptr;
  MenuBar = nullptr;
  StatusLine = nullptr;
  if (Application == this) Application = nullptr;
}

// An Init method may return null to do without its part; the static then stays null and nothing is
// inserted.
void TProgram::InitViews() {
  TRect r = GetExtent();
  DeskTop = InitDeskTop(r);
  if (DeskTop != nullptr) Insert(DeskTop);
  StatusLine = InitStatusLine(r);
  if (StatusLine != nullptr) Insert(StatusLine);
  MenuBar = InitMenuBar(r);
  if (MenuBar != nullptr) Insert(MenuBar);
}

TDeskTop* TProgram::InitDeskTop(const TRect& r) {
  TRect d = r;
  d.a.y = 1;
  // The top row is left to the menu bar and the bottom row to the status line: 25 rows give y from
  // 1 up to 24, which is 23 rows. On a one-row screen the maximum keeps the height at 0 instead of
  // negative.
  d.b.y = std::max(d.a.y, d.b.y - 1);
  return new TDeskTop(d);
}

TStatusLine* TProgram::InitStatusLine(const TRect& r) {
  TRect s(r.a.x, r.b.y - 1, r.b.x, r.b.y);
  return new TStatusLine(
      s, NewStatusDef(0, 0xFFFF,
                      NewStatusKey("~Alt+X~ Exit", platform::kbAltX, cmQuit,
                                   NewStatusKey("", platform::kbF10, cmMenu,
                                                NewStatusKey("", platform::kbF5, cmZoom,
                                                             NewStatusKey("", platform::kbF6,
                                                                          cmNext, nullptr)))),
                      nullptr));
}

TMenuBar* TProgram::InitMenuBar(const TRect& r) {
  return new TMenuBar(TRect(r.a.x, r.a.y, r.b.x, r.a.y + 1), NewMenu(nullptr));
}

namespace {

// Puts next in the place of current unless current is busy (in state busy):
// then next waits in pending (replacing an earlier waiting one).
template <class T>
void Replace(TGroup& owner, T*& current, T*& pending, T* next, std::uint16_t busy) {
  // A busy view is still in the middle of its own tracking, so destroying it here would pull the
  // object from under running code. Ownership of next passes to pending until TakeOverPending
  // finds the view free.
  if (current != nullptr && (current->State & busy)) {
    delete pending;
    pending = next;
    return;
  }
  // current refers to the static itself, so the new view, or null, is what the rest of the program
  // sees from here on.
  delete current;
  current = next;
  if (current != nullptr) owner.Insert(current);
}

}  // namespace

void TProgram::SetMenuBar(TMenuBar* menuBar) {
  Replace(*this, MenuBar, PendingMenuBar_, menuBar, sfModal);
}

void TProgram::SetStatusLine(TStatusLine* statusLine) {
  Replace(*this, StatusLine, PendingStatusLine_, statusLine, sfDragging);
}

void TProgram::TakeOverPending() {
  // The slot is emptied before the setter runs, so Replace finds no waiting bar to delete and the
  // one handed over has a single owner.
  if (PendingMenuBar_ != nullptr && !(MenuBar != nullptr && (MenuBar->State & sfModal)))
    SetMenuBar(std::exchange(PendingMenuBar_, nullptr));
  if (PendingStatusLine_ != nullptr && !(StatusLine != nullptr && (StatusLine->State & sfDragging)))
    SetStatusLine(std::exchange(PendingStatusLine_, nullptr));
}

// A terminal without colours gets the palette made of normal, bright and
// reverse attributes, which it shows as such.
void TProgram::InitScreen() { AppPalette = TScreen::HasColors() ? apColor : apMonochrome; }

const TPalette& TProgram::GetPalette() const {
  switch (AppPalette) {
    case apBlackWhite:
      return AppBlackWhitePalette();
    case apMonochrome:
      return AppMonochromePalette();
    default:
      return AppColorPalette();
  }
}

void TProgram::PutEvent(const TEvent& event) { Pending = event; }

int TProgram::IdleTimeout() { return -1; }

void TProgram::Idle() {
  if (StatusLine != nullptr) StatusLine->Update();
  if (CommandSetChanged) {
    // However many commands changed since the last idle pass, the views get one broadcast. The
    // flag falls after it, so a change made by a receiver meanwhile causes no second one.
    Message(this, evBroadcast, cmCommandSetChanged, nullptr);
    CommandSetChanged = false;
  }
}

void TProgram::HandleResize() {
  // The screen must take its new size first, because the bounds below are read from it.
  TScreen::TerminalResized();
  TRect r(0, 0, TScreen::ScreenWidth, TScreen::ScreenHeight);
  ChangeBounds(r);
  Redraw();
}

void TProgram::QuitNow() { TGroup::QuitAll = true; }

TView* TProgram::ModalView() {
  TView* modal = this;
  for (TGroup* g = this; g != nullptr && g->Current != nullptr;) {
    // The walk goes on to the end of the Current chain and lets deeper modal views overwrite outer
    // ones, so the innermost wins.
    if (g->Current->State & sfModal) modal = g->Current;
    g = dynamic_cast<TGroup*>(g->Current);
  }
  return modal;
}

void TProgram::UpdateCursor() {
  TView* v = this;
  for (;;) {
    auto* g = dynamic_cast<TGroup*>(v);
    if (g == nullptr || g->Current == nullptr) break;
    v = g->Current;
  }
  // The cursor belongs to the last view of the Current chain. It shows only when that view has
  // both the focus and a visible cursor, and the cell under it is visible.
  bool shown = v != this && (v->State & (sfCursorVis | sfFocused)) == (sfCursorVis | sfFocused) &&
               v->CellVisible(v->Cursor.x, v->Cursor.y);
  TPoint at = v->MakeGlobal(v->Cursor);
  TScreen::SetCursor(
      shown ? at.x : -1, shown ? at.y : -1,
      (v->State & sfCursorIns) ? platform::CursorShape::Block : platform::CursorShape::Underline);
}

namespace {

// A negative time means no limit, so it gives way to the other: -1 and 50 give 50, 0 and 50 give
// 0, and two negatives stay negative.
int EarliestTimeout(int a, int b) {
  if (a < 0) return b;
  if (b < 0) return a;
  return std::min(a, b);
}

}  // namespace

void TProgram::GetEvent(TEvent& event) {
  FetchEvent(event);
  OfferToStatusLine(event);
}

void TProgram::FetchEvent(TEvent& event) {
  TakeOverPending();
  if (Pending.what != evNothing) {
    event = Pending;
    Pending.what = evNothing;
  } else {
    TEventQueue::GetEvent(event);
    // Resize and quit arrive as flags beside the event, so they are looked at even when the queue
    // returned nothing. A quit also skips the idle pass and the wait below, which could otherwise
    // hold up the end of the loops.
    if (TEventQueue::TakeResize()) HandleResize();
    if (TEventQueue::TakeQuit()) QuitNow();
    if (event.what == evNothing && !TGroup::QuitAll) {
      Idle();
      // Also when the idle pass posted an event, the screen is brought up
      // to date and the terminal looked at (a wait of no time): a loop that
      // such events keep from waiting still shows what it draws and reads
      // the keys typed meanwhile.
      UpdateCursor();
      TScreen::Flush();
      bool posted = Pending.what != evNothing;
      if (TEventQueue::Waiter() != nullptr)
        TEventQueue::Waiter()->Wait(
            posted ? 0 : EarliestTimeout(IdleTimeout(), TEventQueue::NextAutoDelay()));
      // Without a posted event the caller gets evNothing after the wait, and input that ended the
      // wait is read by the next call.
      if (posted) {
        event = Pending;
        Pending.what = evNothing;
      }
    }
  }
}

void TProgram::OfferToStatusLine(TEvent& event) {
  // Clearing this for each fetched event keeps EventError from acting on a key held back earlier.
  DeferredKey_ = 0;
  if (StatusLine == nullptr) return;
  if ((event.what & evKeyDown) && platform::LetterOfAltCode(event.keyDown.keyCode) != 0 &&
      InModalDialog()) {
    DeferredKey_ = event.keyDown.keyCode;
    return;
  }
  // A click counts only when the status line is the first subview found under the mouse, so a view
  // found before it keeps its clicks.
  if ((event.what & evKeyDown) || ((event.what & evMouseDown) && FirstThat([&event](TView* p) {
                                                                   return p->ContainsMouse(event);
                                                                 }) == StatusLine)) {
    StatusLine->HandleEvent(event);
  }
}

void TProgram::EventError(TEvent& event) {
  if (event.what != evKeyDown || DeferredKey_ == 0 || event.keyDown.keyCode != DeferredKey_) return;
  DeferredKey_ = 0;
  if (StatusLine == nullptr) return;
  StatusLine->HandleEvent(event);
  // The command is posted, not handled here, so it takes the normal way through the next GetEvent.
  if (event.what == evCommand) PutEvent(event);
}

// The constructor gives the program itself sfModal, so with no deeper modal view the walk ends on
// the program, which is no dialog.
bool TProgram::InModalDialog() {
  TView* modal = nullptr;
  for (TView* v = this; v != nullptr;) {
    if (v->State & sfModal) modal = v;
    auto* group = dynamic_cast<TGroup*>(v);
    v = group != nullptr ? group->Current : nullptr;
  }
  return dynamic_cast<TDialog*>(modal) != nullptr;
}

void TProgram::HandleEvent(TEvent& event) {
  // Alt+1..Alt+9 select the window of that number.
  std::uint16_t k = event.keyDown.keyCode;
  if (event.what == evKeyDown && k >= platform::kbAlt1 && k <= platform::kbAlt9 &&
      DeskTop != nullptr) {
    TEvent select = MakeCommandEvent(evBroadcast, cmSelectWindowNum);
    // The key codes of neighbouring digits lie 0x100 apart: kbAlt1 + 0x200 gives 2 + 1, window 3.
    select.message.infoLong = (k - platform::kbAlt1) / 0x100 + 1;
    DeskTop->HandleEvent(select);
    // The key is used up only if the broadcast was cleared; otherwise it goes on to the views as
    // an ordinary key.
    if (select.what == evNothing) ClearEvent(event);
  }
  TGroup::HandleEvent(event);
  // The views see cmQuit first, and one that clears it keeps the program running.
  if (event.what == evCommand && event.message.command == cmQuit) {
    EndModal(cmQuit);
    ClearEvent(event);
  }
}

std::uint16_t TProgram::Run() { return Execute(); }

std::uint16_t TProgram::ExecuteDialog(TDialog* dialog, void* rec) {
  if (dialog == nullptr) return cmCancel;
  if (!dialog->Valid(cmValid)) {
    delete dialog;
    return cmCancel;
  }
  if (rec != nullptr) dialog->SetData(rec);
  TGroup* host = DeskTop != nullptr ? static_cast<TGroup*>(DeskTop) : this;
  std::uint16_t result = host->ExecView(dialog);
  // The data must be fetched before the dialog is destroyed. After cmCancel rec keeps what the
  // caller put in.
  if (result != cmCancel && rec != nullptr) dialog->GetData(rec);
  delete dialog;
  return result;
}

bool TProgram::CanMoveFocus() { return DeskTop == nullptr || DeskTop->Valid(cmReleasedFocus); }

TView* TProgram::InsertWindow(TView* p) {
  if (p == nullptr) return nullptr;
  // CanMoveFocus is also true without a desktop, hence the separate test. In every refused case p
  // is destroyed, so the caller must use only the returned pointer.
  if (p->Valid(cmValid) && CanMoveFocus() && DeskTop != nullptr) {
    DeskTop->Insert(p);
    return p;
  }
  delete p;
  return nullptr;
}

TApplication::TApplication() = default;

// Needs a desktop; Tile and Cascade test for one before calling.
TRect TApplication::GetTileRect() { return DeskTop->GetExtent(); }

void TApplication::Tile() {
  if (DeskTop != nullptr) DeskTop->Tile(GetTileRect());
}

void TApplication::Cascade() {
  if (DeskTop != nullptr) DeskTop->Cascade(GetTileRect());
}

void TApplication::HandleEvent(TEvent& event) {
  TProgram::HandleEvent(event);
  // Commands already handled below, such as cmQuit, were cleared and stop here.
  if (event.what != evCommand) return;
  switch (event.message.command) {
    case cmTile:
      Tile();
      ClearEvent(event);
      break;
    case cmCascade:
      Cascade();
      ClearEvent(event);
      break;
    default:
      break;
  }
}
