// What the operator is told when something is to be sent while the line to
// the exchange is down (LineUp false): one error box. What was to be sent
// stays where it was (a command on its command line, a batch at its line).
#pragma once

void TellLineDown();
// Shows the box of TellLineDown; an error message box unless a test puts
// its own in.
inline void (*TellLineDownBox)() = nullptr;
