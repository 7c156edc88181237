/*
 * Checks the byte-by-byte test of an answer-back: STX, nine characters, CR and EOT, in that order.
 * The check object keeps its place between calls of Feed, so each case starts with a fresh one.
 * Feed gives Pending until the last byte makes the answer Good or the first misplaced byte makes
 * it Bad.
 */
#include "answer_back_check.h"

#include <gtest/gtest.h>

namespace s12sim {
namespace {

AnswerBackState FeedAll(AnswerBackCheck& check, const std::string& bytes) {
  AnswerBackState state = AnswerBackState::Pending;
  for (char c : bytes) {
    state = check.Feed(static_cast<std::uint8_t>(c));
    if (state != AnswerBackState::Pending) break;
  }
  return state;
}

TEST(AnswerBackCheck, GoodAnswerGivesTheNineCharacters) {
  AnswerBackCheck check;
  EXPECT_EQ(FeedAll(check, "\x02KORVELT01\r\x04"), AnswerBackState::Good);
  EXPECT_EQ(check.Identification(), "KORVELT01");
}

TEST(AnswerBackCheck, TooShortStaysPending) {
  AnswerBackCheck check;
  EXPECT_EQ(FeedAll(check, "\x02KORVELT01\r"), AnswerBackState::Pending);
}

TEST(AnswerBackCheck, FirstByteOutOfPlaceIsBad) {
  struct BadCase {
    const char* Name;
    std::string Bytes;
    std::size_t BadAt;  // index of the byte that ends the check
  };
  // Counting from 0, the nine characters stand at 1 to 9, CR at 10 and EOT at 11. With only eight
  // characters CR comes at 9, where a character is still due.
  const BadCase cases[] = {
      {"no stx", "KORVELT01\r\x04", 0},
      {"eight characters", "\x02KORVELT0\r\x04", 9},
      {"ten characters", "\x02KORVELT012\r\x04", 10},
      {"control character inside", "\x02KOR\x1bVELT\r\x04", 4},
      {"lf for cr", "\x02KORVELT01\n\x04", 10},
      {"no eot", "\x02KORVELT01\r\r", 11},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.Name);
    AnswerBackCheck check;
    for (std::size_t i = 0; i < c.BadAt; ++i) {
      ASSERT_EQ(check.Feed(static_cast<std::uint8_t>(c.Bytes[i])), AnswerBackState::Pending);
    }
    EXPECT_EQ(check.Feed(static_cast<std::uint8_t>(c.Bytes[c.BadAt])), AnswerBackState::Bad);
  }
}

}  // namespace
}  // namespace s12sim
