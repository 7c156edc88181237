/*
 * Paces the showing of received bytes: Pass notes new bytes and asks MillisToShow whether they are
 * due, and Shown starts the next frame.
 */
#include "app/frame_pacer.h"

#include <algorithm>

#include "serial/receiver.h"

static_assert(TFramePacer::kQuietMillis > serial::Receiver::kGatherMillis);

bool TFramePacer::Pass(bool took, std::int64_t nowMs) {
  if (took) {
    waiting_ = true;
    lastBytes_ = nowMs;
  }
  if (!waiting_ || MillisToShow(nowMs) > 0) return false;
  Shown(nowMs);
  return true;
}

void TFramePacer::Shown(std::int64_t nowMs) {
  waiting_ = false;
  keyPressed_ = false;
  shownOnce_ = true;
  lastShown_ = nowMs;
}

int TFramePacer::MillisToShow(std::int64_t nowMs) const {
  if (!waiting_) return -1;
  if (keyPressed_ || !shownOnce_) return 0;
  // Whichever comes first: shown at 100 and last bytes at 105 gives min(116, 111), so due at 111.
  const std::int64_t due = std::min(lastShown_ + kFrameMillis, lastBytes_ + kQuietMillis);
  return static_cast<int>(std::clamp<std::int64_t>(due - nowMs, 0, kFrameMillis));
}
