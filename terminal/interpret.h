// The receive step of the terminal screen: the bytes the port has stored in
// the ring since the last pass, each acted on as a control character or
// passed through the screen's escape-sequence parser and its action.
#pragma once

#include "terminal/term_screen.h"

// Takes the bytes from screen.ReadPos up to the ring's RxHead as it is at the
// call, one step each, and stops early when a clear becomes pending (the rest
// waits until Draw has done the clear). When it took a byte, rings the bell
// once if bells came and shows the bytes (screen.ShowNow: the view's cursor
// to (CurX, CurY) and one redraw), or, with screen.DeferShow, leaves the
// showing to ShowPending; a pending clear is drawn at once all the same, as
// the bytes after it wait for it. True when it took a byte. Call it on every
// idle pass; it does nothing without a ring or while ClearPending.
bool Interpret(TTermScreen& screen);

// True when the ring holds bytes that Interpret would take now: the idle
// loop must not sleep on them (after a clear has been drawn, the rest of a
// page is still waiting).
bool InterpretWaiting(const TTermScreen& screen);

// One step for screen.Step.CurChar, ReadPos and the redraw aside: the control
// character or the parser and its action, then the pending carriage return
// and line feed.
void InterpretByte(TTermScreen& screen);
