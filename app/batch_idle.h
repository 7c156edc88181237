// The batch's part of the idle cycle: the release of a line after a prompt
// delay and one batch step, whose send command goes straight to the terminal
// window, whichever window is in front and also while a dialog runs, so no
// line of the batch waits for the operator or is lost in a dialog's loop.
#pragma once
#include "platform/clock.h"

class TTermWindow;

// While the batch runs without a WAIT: the prompt release for now, then one
// batch step; its command is handed to term as an evTermCommand (nothing is
// sent without a terminal window).
void IdleBatchStep(const platform::TimeOfDay& now, TTermWindow* term);
