// A fixture for the savers: an in-memory terminal of 80 x 60 cells with the
// screen set to a given number of rows, a scripted generator, and the saver
// state and choice reset.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "core/commands.h"
#include "core/program_state.h"
#include "core/saver_state.h"
#include "platform/fake/fake_screen.h"
#include "platform/video_mode.h"
#include "savers/saver_random.h"
#include "savers/text_cells.h"
#include "tv/screen.h"

// Gives the queued numbers in order (each must be below the n asked for),
// then 1 when the queue is empty (so that no rare branch is taken).
class TScriptedRandom : public TRandom {
 public:
  int Random(int n) override {
    Asked.push_back(n);
    if (Values.empty()) return n > 1 ? 1 : 0;
    int v = Values.front();
    Values.pop_front();
    EXPECT_LT(v, n) << "a scripted value out of range";
    return v;
  }
  std::deque<int> Values;
  std::deque<int> Asked;
};

class SaverTest : public ::testing::Test {
 protected:
  SaverTest() {
    TScreen::Install(&screen);
    SetRows(25);
    ResetProgramState();
    SaverState = 0;
  }
  ~SaverTest() override {
    TScreen::CursorOff = false;
    TScreen::Uninstall();
  }
  static void SetRows(int rows) { ASSERT_TRUE(TScreen::SetCrtMode(platform::ModeOfRows(rows))); }
  // Text row y of the screen, one byte per cell.
  static std::string Row(int y) {
    std::string text;
    for (int x = 0; x < text_cells::Columns(); ++x)
      text.push_back(static_cast<char>(platform::CellChar(TScreen::At(x, y))));
    return text;
  }
  static std::uint8_t AttrAt(int k) { return platform::CellAttr(text_cells::At(k)); }
  static std::uint8_t CharAt(int k) { return platform::CellChar(text_cells::At(k)); }

  platform::FakeScreen screen{80, 60};
  TScriptedRandom random;
};
