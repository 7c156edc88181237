// A framework test fixture: an in-memory 80 x 25 terminal, scripted input and
// a settable clock, installed for the duration of one test.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_input.h"
#include "platform/fake/fake_screen.h"

class TvTest : public ::testing::Test {
 protected:
  TvTest();
  ~TvTest() override;

  // Screen row y of the program's buffer as CP437 text (after drawing).
  std::string Row(int y) const;
  // Attribute of a cell of the program's buffer.
  std::uint8_t AttrAt(int x, int y) const;

  platform::FakeScreen screen{80, 25};
  platform::FakeInput input;
  platform::FakeClock clock;
  platform::FakeWaiter waiter{clock};
};
