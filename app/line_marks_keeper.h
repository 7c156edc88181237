// Follows the state of the line from pass to pass: LineUp for the senders,
// and a marked line in the scroll-back and the log when the line goes down
// (lost, or not to be had at an opening) and when it is back, with the time
// and the length of the gap.
#pragma once
#include <cstdint>
#include <optional>

#include "platform/clock.h"

class TTermDevice;

class TLineMarksKeeper {
 public:
  // After the line's retry step of a pass: sets LineUp from the port and
  // marks a change since the last call.
  void Note(TTermDevice& device, const platform::Clock& clock);

 private:
  std::optional<std::int64_t> downSince_;  // monotonic milliseconds
};
