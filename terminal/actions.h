// The meaning of the parser's action codes on the terminal screen.
#pragma once

#include "terminal/term_screen.h"

// Carries out screen.Step.Action: 0 prints Step.CurChar; 1, 2, 255 and every
// code without a meaning do nothing.
void ApplyAction(TTermScreen& screen);
