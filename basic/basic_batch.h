// The basic build's batch files: plain text files whose every line is sent
// as it is, one line each time the exchange is ready (an ETX, or Force).
// There are no control lines and no nesting.
#pragma once
#include <optional>
#include <string>

// Opens name, found in any case (platform::ExistingNameAnyCase), and lets
// the batch run (BatchName := the name found, BatchState := 1); the first
// line waits for the exchange. A file that cannot be opened shows "Error
// reading" above its name, the log (by any of its names) a warning that it
// is the active log; both change nothing and give false.
bool BasicBatchStart(const std::string& name);

// One batch step: the next line to send. At the end of the file the batch
// ends (BatchState := 0, and edition 1.010 asks for a new status line);
// a failed read shows "Error reading" above BatchName, and the batch stays
// as it is but waits for the exchange again (BatchReady := false), so the
// box does not come back at every idle pass. Both give nullopt.
std::optional<std::string> BasicBatchStep();

// Closes the file; BatchState := 0 and the status line is asked for.
void BasicBatchEnd();
