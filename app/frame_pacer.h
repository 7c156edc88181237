// When the received bytes are shown: while bytes keep coming, at most once a
// frame (16 ms, what a person can follow); at once when the line has gone
// quiet, when a key was pressed (its echo never waits), or when the last
// showing is a frame ago. Only the showing is paced: the bytes are received,
// watched and logged on every pass.
#pragma once
#include <cstdint>

class TFramePacer {
 public:
  static constexpr int kFrameMillis = 16;
  // A pass without bytes this long after the last bytes finds the line
  // quiet: longer than the line waits to gather a trickle of bytes, so that
  // a trickle is not taken for a line gone quiet after every run.
  static constexpr int kQuietMillis = 6;

  // One idle pass at nowMs (a monotonic clock) that took received bytes or
  // not (took); true when what waits is to be shown now (the pacer then
  // counts it as shown).
  bool Pass(bool took, std::int64_t nowMs);
  // A key was pressed: the next bytes (its echo) are shown at once.
  void KeyPressed() { keyPressed_ = true; }
  // Something else showed what waited (an event is to be handled on the
  // views as they are).
  void Shown(std::int64_t nowMs);
  // Milliseconds until what waits is due (0: now), -1 when nothing waits.
  int MillisToShow(std::int64_t nowMs) const;

 private:
  bool waiting_ = false;
  bool keyPressed_ = false;
  bool shownOnce_ = false;
  std::int64_t lastShown_ = 0;
  std::int64_t lastBytes_ = 0;
};
