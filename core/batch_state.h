// The batch interpreter's pacing state, shared with the status line, the idle
// cycle and the scroll-back device's watchers.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/short_string.h"

// 0 no batch, 1 running, 2 paused.
inline std::uint8_t BatchState = 0;
constexpr std::uint8_t kBatchIdle = 0, kBatchRunning = 1, kBatchPaused = 2;
// A line has been read and waits to be sent.
inline bool LinePending = false;
// The exchange is ready for the next line.
inline bool BatchReady = false;
// The exchange ended its output with ETX (or a prompt was released).
inline bool EtxReady = false;
// A declared prompt was seen; the line is released at PromptReleaseTime.
inline bool PromptMatched = false;
// Hundredths of day at which a matched prompt releases the next line.
inline std::int32_t PromptReleaseTime = 0;
// The batch's declared prompts (empty: slot unused) and the delay of each,
// in hundredths of a second, between the prompt and the release of the line.
constexpr std::size_t kPromptSlots = 5;
inline std::array<ShortString<40>, kPromptSlots> Prompts;
inline std::array<std::uint16_t, kPromptSlots> PromptDelays{};
// The password request "PASSWO" is watched for during PasswordWatch more
// sends; PasswordPos (1..6) is its character compared next; PasswordSeen:
// the request has arrived.
inline std::uint8_t PasswordWatch = 0;
inline std::uint8_t PasswordPos = 1;
inline bool PasswordSeen = false;
// Nesting depth of CALLs.
inline std::uint8_t BatchLevel = 0;
// Seconds of day at which a running WAIT ends; 0: no WAIT runs.
inline std::int32_t WaitEnd = 0;
// Seconds still to wait, shown by the status line.
inline std::int32_t WaitLeft = 0;

inline void ResetBatchState() {
  BatchState = kBatchIdle;
  LinePending = BatchReady = EtxReady = PromptMatched = false;
  PromptReleaseTime = 0;
  Prompts = {};
  PromptDelays = {};
  PasswordWatch = 0;
  PasswordPos = 1;
  PasswordSeen = false;
  BatchLevel = 0;
  WaitEnd = WaitLeft = 0;
}
