// The batch interpreter: batch files sent one line at a time, each line only
// when the exchange is ready for it (an ETX, a declared prompt after its
// delay, or the operator's Force), with control lines that wait, declare
// prompts, call other files up to eight levels deep, send a break and log on
// with the stored password. Its pacing state is in core/batch_state.h; the
// receive-side watchers that set the readiness flags belong to the
// scroll-back device.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "batch/batch_file.h"
#include "platform/clock.h"

constexpr std::uint8_t kBatchLevelMax = 8;
// One open file per nesting level, level 0 the one the operator started.
inline std::array<TBatchFile, kBatchLevelMax + 1> BatchFiles;
// The line being processed.
inline std::string BatchLine;
// A line of this one character sends a break.
constexpr char kBreakMarker = '\x7F';
// The longest WAIT, in seconds.
constexpr std::int32_t kWaitMax = 36000;

// Opens name as the file of BatchLevel and runs the batch from there: the
// password watch and a WAIT end, the file is found in any case
// (platform::ExistingNameAnyCase), BatchName := its name (first 79), BatchState
// running, no line pending. At level 0 the prompts are emptied, their delays
// set to one second and EtxReady set, and outside MMC mode BatchReady too
// (in MMC mode the first line waits for the exchange's first ETX or Force);
// a called file inherits all of these. A file that does not open ends the
// whole batch through BatchError; the active log, by any of its names, ends
// it with a warning: its name, "is active Logfile and read only!".
void BatchOpen(const std::string& name);
// Closes the current level only (oneLevel; level 0 ends the batch) or every
// level; a WAIT and a pending line end with it.
void BatchClose(bool oneLevel);
// Shows "Error reading" with name (first 79) through BatchErrorBox; with
// closeAll the batch ends first, so nothing of it runs while the box is up.
void BatchError(const std::string& name, bool closeAll);
// Shows the text of BatchError or of the active-log warning (centred
// lines); a message box unless a test puts its own in.
inline void (*BatchErrorBox)(const std::string& text) = nullptr;

// One step of a running batch without a WAIT, after the prompt release:
// reads one line when none is pending (a text line becomes pending, a
// control line is carried out), then, when a line is pending and the
// exchange is ready and the line up (LineUp), returns the command that sends it (cmBreak,
// cmSendPassword or cmSendBatchLine with SendLine set) for the terminal
// window. now gives the seconds of day for a WAIT. Sending drops a prompt
// match still waiting for its delay, so that one reply releases one line.
std::optional<std::uint16_t> BatchStep(const platform::TimeOfDay& now);

// The info pointer of the commands of BatchStep as the idle cycle hands
// them to the terminal window, which so tells them from the operator's.
inline char BatchSender = 0;

// True when the next step has something to do without waiting for the
// exchange or a timer: the batch runs without a WAIT and has no line
// pending, or one pending with the exchange ready and the line up. The idle loop then does
// not sleep.
bool BatchHasWork();

// cmBatchStatus: a paused batch runs again, a running WAIT ends, a running
// batch pauses (each with the status line rebuilt). Without a batch nothing
// changes and the result is true: the caller opens the Batchfile dialog.
bool BatchStatus();
