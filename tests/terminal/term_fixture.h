// A fixture for the terminal screen without a terminal: the fake screen and
// clock of TvTest, a receive ring the test fills as the port would, a screen
// that reads it inside an owner that records the events the screen posts, and
// the shipped sequence table loaded with the real loader.
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "core/ans_tables.h"
#include "serial/rx_ring.h"
#include "terminal/term_screen.h"
#include "tests/tv/tv_fixture.h"
#include "tv/group.h"

// Keeps what its subviews post instead of passing it on.
class TEventLog : public TGroup {
 public:
  TEventLog() : TGroup(TRect(0, 0, 82, 48)) {}
  void PutEvent(const TEvent& event) override { Events.push_back(event); }
  std::vector<TEvent> Events;
};

class TermTest : public TvTest {
 protected:
  // A screen of width x height, drawn once as when its window is inserted,
  // with the program state reset and the shipped tables in AnsTables.
  TermTest();
  ~TermTest() override;

  // Starts again as at start-up: program state, tables and reply reset, and
  // a new screen of width x height (the old one goes), drawn once.
  void NewScreen(int width, int height);
  // Stores bytes in the ring as the receiver does; the taking reader then
  // gives their room back at once, so the ring never fills.
  void Feed(std::string_view bytes);
  // Feed, then one Interpret pass.
  void Send(std::string_view bytes);

  // The tables of data/KORVELT.ANS as LoadAnsTables reads them from a copy
  // in a temporary directory.
  static const TAnsTables& ShippedTables();

  std::unique_ptr<serial::RxRing> ring = std::make_unique<serial::RxRing>();
  TEventLog owner;
  TTermScreen* term = nullptr;
};
