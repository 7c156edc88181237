// The terminal bell: the terminal's own bell stands in for the PC speaker's
// tone, followed by the speaker's pause, during which nothing else happens.
#pragma once

constexpr int kBellMs = 300;  // 200 ms of tone and 100 ms of silence

// Rings the bell and waits kBellMs on the framework's clock (no wait when no
// clock is installed).
void RingBell();
