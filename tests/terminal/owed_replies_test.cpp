// Replies owed to the exchange: each is due a pause after its request and a
// pause after the reply before it; a request whose kind of reply is still
// owed is answered by that one reply, with the newer text; so a storm of
// requests gets at most one reply per pause.
#include "terminal/owed_replies.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

const std::string kAnswerBack = "\x02KORVELT  \r\x04";

TEST(OwedReplies, AReplyIsDueAPauseAfterThePassThatNotedIt) {
  TOwedReplies owed;
  EXPECT_EQ(owed.MillisToDue(0), -1);
  owed.Owe(kAnswerBack);
  EXPECT_EQ(owed.MillisToDue(1000), 0) << "not yet scheduled: the idle pass runs at once";
  EXPECT_EQ(owed.TakeDue(1000), std::nullopt) << "never before it is scheduled";
  owed.Schedule(1000);
  EXPECT_EQ(owed.MillisToDue(1040), 60);
  EXPECT_EQ(owed.TakeDue(1099), std::nullopt);
  EXPECT_EQ(owed.TakeDue(1100), kAnswerBack);
  EXPECT_EQ(owed.TakeDue(1100), std::nullopt) << "once";
  EXPECT_EQ(owed.MillisToDue(1100), -1);
}

TEST(OwedReplies, ARequestOfAKindStillOwedIsAnsweredByThatReply) {
  TOwedReplies owed;
  owed.Owe("\x1B[1;1R");
  owed.Schedule(0);
  owed.Owe("\x1B[?1;0c");
  owed.Owe("\x1B[5;9R");  // the cursor moved: the report says where it is now
  owed.Owe(kAnswerBack);
  owed.Owe(kAnswerBack);
  owed.Owe("");  // no text, no reply
  EXPECT_EQ(owed.Texts(), (std::vector<std::string>{"\x1B[5;9R", "\x1B[?1;0c", kAnswerBack}));
  owed.Schedule(50);
  EXPECT_EQ(owed.MillisToDue(50), 50) << "the first keeps its time";
}

TEST(OwedReplies, RepliesLeaveAPauseApartInTheOrderOfTheirRequests) {
  TOwedReplies owed;
  owed.Owe(kAnswerBack);
  owed.Owe("\x1B[0n");
  owed.Schedule(0);
  ASSERT_EQ(owed.TakeDue(100), kAnswerBack);
  owed.Sent(112);  // 12 bytes on the line
  EXPECT_EQ(owed.MillisToDue(112), 100);
  EXPECT_EQ(owed.TakeDue(211), std::nullopt);
  EXPECT_EQ(owed.TakeDue(212), "\x1B[0n");
}

TEST(OwedReplies, AStormGetsAtMostOneReplyPerPause) {
  // ESC ENQ at 50 a second for 10 s, one idle pass per request, the reply
  // sent as soon as the pass finds it due.
  TOwedReplies owed;
  int sent = 0;
  for (std::int64_t now = 0; now < 10000; now += 20) {
    owed.Owe(kAnswerBack);
    owed.Schedule(now);
    if (owed.TakeDue(now)) {
      owed.Sent(now);
      ++sent;
    }
  }
  EXPECT_LE(sent, 10000 / kReplyDelayMs);
  EXPECT_GE(sent, 10000 / (2 * kReplyDelayMs)) << "a storm is answered all the same";
}

TEST(OwedReplies, ClearForgetsTheRepliesAndThePause) {
  TOwedReplies owed;
  owed.Owe(kAnswerBack);
  owed.Schedule(0);
  ASSERT_TRUE(owed.TakeDue(100));
  owed.Sent(100);
  owed.Owe("\x1B[0n");
  owed.Clear();
  EXPECT_TRUE(owed.Texts().empty());
  owed.Owe("\x1B[0n");
  owed.Schedule(100);
  EXPECT_EQ(owed.TakeDue(200), "\x1B[0n");
}

}  // namespace
