// Number texts: decimal or "$" hexadecimal, converted as a whole.
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Case {
  const char* text;
  // ValNumber returns an empty optional for a text it rejects, so zero stays an ordinary result
  // and cannot be mistaken for a failure.
  std::optional<std::int32_t> value;
};

TEST(ValNumber, ConvertsWholeDecimalAndHexadecimalTexts) {
  // Hexadecimal digits fill the 32 bits as they stand, so "$FFFFFFFF" reads as -1, while a decimal
  // must fit the signed range.
  const Case cases[] = {
      {"0", 0},
      {"255", 255},
      {"   12", 12},
      {"$FF", 255},
      {"$ff", 255},
      {"  $1B", 27},
      {"-1", -1},
      {"+7", 7},
      {"-$10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"$FFFFFFFF", -1},
      {"$7FFFFFFF", 2147483647},
  };
  for (const auto& c : cases) EXPECT_EQ(ValNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(ValNumber, AnythingElseDoesNotConvert) {
  // Blanks may lead but not follow, a tab is no blank, and a sign must stand before the "$", not
  // after it.
  const char* texts[] = {"",     "   ", "1   ", "1 2", "12a", "a12",        "$",          "$G",
                         "0x1F", "--1", "+-1",  "$-1", "- 1", "2147483648", "$100000000", "\t5"};
  for (const char* text : texts) EXPECT_EQ(ValNumber(text), std::nullopt) << '"' << text << '"';
}

}  // namespace
