/*
 * Points the framework's static screen and event queue at the fixture's own fakes and enables all
 * commands, so that command state does not carry over between tests; the destructor uninstalls in
 * reverse order.
 */
#include "tests/tv/tv_fixture.h"

#include "tv/event_queue.h"
#include "tv/screen.h"
#include "tv/view.h"

TvTest::TvTest() {
  TScreen::Install(&screen);
  TEventQueue::Install(&input, &waiter, &clock);
  TView::SetCommands(TCommandSet::All());
  TView::CommandSetChanged = false;
}

TvTest::~TvTest() {
  TEventQueue::Uninstall();
  TScreen::Uninstall();
}

std::string TvTest::Row(int y) const {
  std::string s;
  for (int x = 0; x < TScreen::ScreenWidth; ++x)
    s.push_back(static_cast<char>(platform::CellChar(TScreen::At(x, y))));
  return s;
}

std::uint8_t TvTest::AttrAt(int x, int y) const { return platform::CellAttr(TScreen::At(x, y)); }
