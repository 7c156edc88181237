/*
 * Checks how raw line input becomes data, XON, XOFF and break events. With marks on, FF 00 00 is a
 * break, FF 00 and another byte is that byte received with an error, and FF FF is a single FF.
 * EventsOf turns the events into text, so that a case is one string comparison.
 */
#include "input_filter.h"

#include <gtest/gtest.h>

namespace s12sim {
namespace {

// Events written as text: data bytes as they are, X for XOFF, Q for XON, B
// for a break.
std::string EventsOf(InputFilter& filter, const std::string& bytes) {
  std::vector<InputEvent> events;
  filter.Feed(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), events);
  std::string text;
  for (const InputEvent& event : events) {
    // The letters stand at the numeric values of InputKind, so a change to its order must be made
    // here too. The "-" only fills the place of Data, which is written as its own byte.
    const char tag = "-QXB"[static_cast<int>(event.Kind)];  // by InputKind order
    text.push_back(event.Kind == InputKind::Data ? static_cast<char>(event.Byte) : tag);
  }
  return text;
}

struct FilterCase {
  const char* Name;
  bool Marks;
  bool Flow;
  std::string Input;
  std::string Events;
};

TEST(InputFilter, DecodesMarksAndFlowControl) {
  using namespace std::string_literals;
  // Literals are split where a hex escape would otherwise take in the next letter, as in "\x13b".
  // The s suffix keeps the NUL bytes, at which a plain literal would end.
  const FilterCase cases[] = {
      {"plain data", false, false, "ab", "ab"},
      {"xon xoff as events", false, true,
       "a\x13"
       "b\x11",
       "aXbQ"},
      {"xon xoff are data without flow control", false, false,
       "a\x13\x11"
       "b",
       "a\x13\x11"
       "b"},
      {"ff is data without marks", false, false, "\xff\x00\x00"s, "\xff\x00\x00"s},
      {"break mark", true, false,
       "a\xff\x00\x00"
       "b"s,
       "aBb"},
      {"doubled ff is one ff", true, false,
       "\xff\xff"
       "a",
       "\xff"
       "a"},
      {"parity mark keeps the byte", true, false,
       "\xff\x00"
       "z"s,
       "z"},
      {"a nul is data", true, false,
       "a\x00"
       "b"s,
       "a\x00"
       "b"s},
      {"xoff inside marks", true, true, "\xff\x00\x00\x13"s, "BX"},
  };
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.Name);
    InputFilter filter(c.Marks, c.Flow);
    EXPECT_EQ(EventsOf(filter, c.Input), c.Events);
  }
}

TEST(InputFilter, MarkSplitAcrossReadsIsCompleted) {
  using namespace std::string_literals;
  // One filter serves all three reads, because it must remember an unfinished mark: FF and the
  // first 00 give no event, and the second 00 completes the break.
  InputFilter filter(true, false);
  EXPECT_EQ(EventsOf(filter, "a\xff"), "a");
  EXPECT_EQ(EventsOf(filter, "\x00"s), "");
  EXPECT_EQ(EventsOf(filter,
                     "\x00"
                     "c"s),
            "Bc");
}

}  // namespace
}  // namespace s12sim
