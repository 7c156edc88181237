// How a group routes events: focused classes along the focus chain with pre-
// and post-processing, positional classes to the view under the mouse, every
// other class (broadcasts, program classes) to every subview until handled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tv/tv_fixture.h"
#include "tv/group.h"
#include "tv/window.h"

namespace {

// Sends events straight into a group and checks which of its views get them, and in which order.
// Probe views write their names into a shared log as events arrive, and a probe may also clear the
// event to stop its way. A test inserts probes, hands the group an event, then compares the log
// and sometimes the event's final class. Insertion order matters, since a view inserted later lies
// in front of the earlier ones. The last test leaves groups aside and checks the static command
// set.
constexpr std::uint16_t evTermKey = 0x0020;
// The two program classes are single bits, so a view can pick them with its EventMask like the
// built-in ones.
constexpr std::uint16_t evTermCommand = 0x0080;

// The probes share this log, so it must be emptied before each event whose delivery is compared on
// its own.
std::vector<std::string> Log;

// A view that logs the events it gets and optionally clears them.
class TProbe : public TView {
 public:
  TProbe(const TRect& r, std::string name, bool clears = false)
      : TView(r), Name(std::move(name)), Clears(clears) {
    // Only a selectable view can become the group's current one. The full mask lets every class
    // through, so a test narrows it where filtering matters.
    Options |= ofSelectable;
    EventMask = 0xFFFF;
  }
  void HandleEvent(TEvent& event) override {
    // The name is logged before the event is cleared, so a probe that stops an event still shows
    // up.
    Log.push_back(Name);
    if (Clears) ClearEvent(event);
  }
  std::string Name;
  bool Clears;
};

class EventRoutingTest : public TvTest {
 protected:
  EventRoutingTest() {
    Log.clear();
    group.State |= sfSelected;  // an unselected group would take a click for itself
  }
  // The group stands alone, outside the desktop, and the tests call its HandleEvent themselves.
  TGroup group{TRect(0, 0, 40, 10)};
};

TEST_F(EventRoutingTest, FocusedEventsGoToPreProcessCurrentAndPostProcessInThatOrder) {
  auto* pre = new TProbe(TRect(0, 0, 1, 1), "pre");
  // Plain assignment drops ofSelectable as well, so this probe gets focused events only through
  // pre-processing and never as the current view. The same goes for post below.
  pre->Options = ofPreProcess;
  auto* a = new TProbe(TRect(0, 0, 5, 1), "a");
  auto* b = new TProbe(TRect(0, 1, 5, 2), "b");
  auto* post = new TProbe(TRect(0, 2, 1, 3), "post");
  post->Options = ofPostProcess;
  group.Insert(pre);
  group.Insert(a);
  group.Insert(b);
  group.Insert(post);
  a->Select();

  // Only the class decides the route here, so one kind of event serves both. b is neither current
  // nor a processor and must be missing from the log.
  for (std::uint16_t what : {std::uint16_t{evKeyDown}, std::uint16_t{evCommand}}) {
    Log.clear();
    TEvent e = MakeCommandEvent(what, 1000);
    group.HandleEvent(e);
    EXPECT_EQ(Log, (std::vector<std::string>{"pre", "a", "post"})) << "class " << what;
  }
}

TEST_F(EventRoutingTest, PreProcessorThatClearsTheEventStopsIt) {
  auto* pre = new TProbe(TRect(0, 0, 1, 1), "pre", true);
  pre->Options = ofPreProcess;
  auto* a = new TProbe(TRect(0, 0, 5, 1), "a");
  group.Insert(a);
  group.Insert(pre);
  // a is current and would get the key, but the pre-processor clears it first.
  a->Select();
  TEvent e = MakeKeyEvent(kbEnter);
  group.HandleEvent(e);
  EXPECT_EQ(Log, std::vector<std::string>{"pre"});
  EXPECT_EQ(e.what, evNothing);
}

TEST_F(EventRoutingTest, MouseEventsGoToTheFrontmostViewUnderTheMouse) {
  group.Insert(new TProbe(TRect(0, 0, 10, 5), "back"));
  group.Insert(new TProbe(TRect(5, 0, 15, 5), "front"));
  struct Case {
    int x;
    const char* expected;
  };
  // At x = 7 the two views overlap and the one inserted last wins. At 20 there is no view, so
  // nothing is logged.
  for (Case c : {Case{2, "back"}, Case{7, "front"}, Case{12, "front"}, Case{20, ""}}) {
    Log.clear();
    TEvent e;
    e.what = evMouseDown;
    e.mouse.where = {c.x, 1};
    group.HandleEvent(e);
    EXPECT_EQ(Log.empty() ? "" : Log.front(), std::string(c.expected)) << "x=" << c.x;
    EXPECT_LE(Log.size(), 1u);
  }
}

TEST_F(EventRoutingTest, BroadcastsAndProgramClassesReachEveryViewUntilHandled) {
  group.Insert(new TProbe(TRect(0, 0, 5, 1), "a"));
  group.Insert(new TProbe(TRect(0, 1, 5, 2), "b"));
  group.Insert(new TProbe(TRect(0, 2, 5, 3), "c"));
  for (std::uint16_t what : {std::uint16_t{evBroadcast}, evTermKey, evTermCommand}) {
    Log.clear();
    TEvent e = MakeCommandEvent(what, 1108);
    group.HandleEvent(e);
    // Delivery runs from front to back, the reverse of insertion. No probe clears the event, so it
    // reaches them all.
    EXPECT_EQ(Log, (std::vector<std::string>{"c", "b", "a"})) << "class " << what;
  }
}

TEST_F(EventRoutingTest, ProgramClassReachesAWindowThatIsNotInFront) {
  // A window behind another one still gets evTermKey: it is neither focused nor positional.
  auto* behind = new TWindow(TRect(0, 0, 20, 8), "behind", 1);
  auto* probe = new TProbe(TRect(1, 1, 2, 2), "behind-probe", true);
  // With just this class in the mask, nothing sent while the windows are inserted and selected can
  // get into the log.
  probe->EventMask = evTermKey;
  behind->Insert(probe);
  auto* front = new TWindow(TRect(5, 2, 30, 9), "front", 2);
  group.Insert(behind);
  group.Insert(front);
  front->Select();
  // The test proves something only if the other window really is the current one.
  ASSERT_EQ(group.Current, front);

  TEvent e = MakeCommandEvent(evTermKey, 0);
  group.HandleEvent(e);
  EXPECT_EQ(Log, std::vector<std::string>{"behind-probe"});
  EXPECT_EQ(e.what, evNothing);
}

TEST_F(EventRoutingTest, EventMaskAndDisabledStateFilterDelivery) {
  auto* masked = new TProbe(TRect(0, 0, 5, 1), "masked");
  masked->EventMask = evKeyDown;
  auto* disabled = new TProbe(TRect(0, 1, 5, 2), "disabled");
  group.Insert(masked);
  group.Insert(disabled);
  disabled->State |= sfDisabled;

  TEvent b = MakeCommandEvent(evBroadcast, 1);
  group.HandleEvent(b);
  // A disabled view still hears broadcasts; a view whose mask lacks the class does not.
  EXPECT_EQ(Log, std::vector<std::string>{"disabled"});

  Log.clear();
  TEvent m;
  m.what = evMouseDown;
  // This point lies inside the disabled view, so only its state can keep the click away.
  m.mouse.where = {1, 1};
  group.HandleEvent(m);
  EXPECT_TRUE(Log.empty());
}

TEST(CommandSetTest, OnlyCommandsUpTo255CanBeDisabled) {
  TView::SetCommands(TCommandSet::All());
  TView::DisableCommand(cmClose);
  // The set covers commands 0 to 255. Disabling 1000 must have no effect, and 256 is the first
  // number beyond it.
  TView::DisableCommand(1000);
  EXPECT_FALSE(TView::CommandEnabled(cmClose));
  EXPECT_TRUE(TView::CommandEnabled(1000));
  EXPECT_TRUE(TView::CommandEnabled(255 + 1));
  EXPECT_TRUE(TView::CommandSetChanged);
  TView::EnableCommand(cmClose);
  EXPECT_TRUE(TView::CommandEnabled(cmClose));
  // The command set and this flag are static and outlive the test, so both are put back for the
  // tests that follow.
  TView::CommandSetChanged = false;
}

}  // namespace
