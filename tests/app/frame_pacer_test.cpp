// When received bytes are shown: the first bytes after a quiet time at once,
// then at most once a frame while bytes keep coming, at once when the line
// goes quiet or a key was pressed.
#include "app/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One idle pass: at time At it took bytes or not; Shown is what Pass must
// answer, Wait what MillisToShow must answer after it.
struct PassCase {
  std::int64_t At;
  bool Took;
  bool Shown;
  int Wait;
};

struct Script {
  const char* Name;
  std::vector<PassCase> Passes;
  std::int64_t KeyAt = -1;  // a key pressed just before the pass at this time
};

TEST(FramePacerTest, ShowsAtOnceWhenDueAndOncePerFrameWhileBytesKeepComing) {
  const Script scripts[] = {
      {"nothing received, nothing to show", {{0, false, false, -1}, {50, false, false, -1}}},
      {"the first bytes show at once", {{1000, true, true, -1}}},
      {"bytes within a frame wait for the quiet or the frame",
       {{0, true, true, -1},
        {1, true, false, 6},
        {2, true, false, 6},
        {3, false, false, 5},
        {8, false, true, -1}}},
      {"a steady flow shows once every 16 ms",
       {{0, true, true, -1},
        {5, true, false, 6},
        {10, true, false, 6},
        {15, true, false, 1},
        {16, true, true, -1},
        {17, true, false, 6},
        {31, true, false, 1},
        {32, true, true, -1}}},
      {"a pass without bytes right after bytes is not yet quiet",
       {{0, true, true, -1}, {10, true, false, 6}, {11, false, false, 5}, {16, false, true, -1}}},
      {"a key has the next bytes shown at once",
       {{0, true, true, -1}, {5, true, false, 6}, {6, true, true, -1}, {7, true, false, 6}},
       6},
  };
  for (const Script& script : scripts) {
    SCOPED_TRACE(script.Name);
    TFramePacer pacer;
    for (const PassCase& pass : script.Passes) {
      SCOPED_TRACE(pass.At);
      if (pass.At == script.KeyAt) pacer.KeyPressed();
      EXPECT_EQ(pacer.Pass(pass.Took, pass.At), pass.Shown);
      EXPECT_EQ(pacer.MillisToShow(pass.At), pass.Wait);
    }
  }
}

TEST(FramePacerTest, WhatAnEventShowedNoLongerWaits) {
  TFramePacer pacer;
  ASSERT_TRUE(pacer.Pass(true, 0));
  ASSERT_FALSE(pacer.Pass(true, 3));
  pacer.Shown(4);
  EXPECT_EQ(pacer.MillisToShow(4), -1);
  EXPECT_FALSE(pacer.Pass(false, 30));
  // The frame counts from the event's showing.
  EXPECT_FALSE(pacer.Pass(true, 10));
  EXPECT_EQ(pacer.MillisToShow(10), 6);
}

}  // namespace
