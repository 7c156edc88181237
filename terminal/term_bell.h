// The terminal bell: the terminal's own bell stands in for the PC speaker's
// tone. The bells of one pass over received bytes ring once, at its end, and
// nothing waits for them, so a flood of BEL never holds up the receive path.
#pragma once

// A bell within the current pass: it rings when the pass ends.
void RingBell();
// The end of a pass over received bytes: rings the bell once if one came.
void EndBellPass();
