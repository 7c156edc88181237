// The idle cycle's timer arithmetic: times of day as seconds and hundredths,
// the batch WAIT countdown, the release of a batch line after a prompt delay,
// and how long the event loop may sleep before one of them is due.
#pragma once
#include <cstdint>

#include "core/time_of_day.h"
#include "platform/clock.h"

// Milliseconds from time until the next second of day begins (10..1000).
int MillisToNextSecond(const platform::TimeOfDay& time);

// While a WAIT runs (WaitEnd != 0): WaitLeft := WaitEnd - nowSeconds, plus a
// day when that is below -37000 (the end lies after midnight); the WAIT is
// over (WaitEnd := 0) once WaitLeft <= 0. Either way the status line is asked
// to show the new value. Without a WAIT nothing changes.
void StepWaitCountdown(std::int32_t nowSeconds);

// While a matched prompt waits (PromptMatched): once nowHundredths is past
// PromptReleaseTime the prompt is released (PromptMatched cleared, EtxReady
// and BatchReady set). A release time more than 10000 hundredths ahead of now
// is taken to lie before midnight, with now after it.
void StepPromptRelease(std::int32_t nowHundredths);

// Milliseconds the idle loop may sleep before the batch timers need it: to
// the next second while a WAIT runs (its remaining seconds are shown), until
// the release of a matched prompt while the batch runs without a WAIT (0 when
// it is due); -1 when neither is pending.
int IdleWaitMillis(const platform::TimeOfDay& now);
