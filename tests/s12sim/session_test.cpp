/*
 * Drives a Session directly, with no terminal or process in between. The fixture turns raw bytes
 * into events with an InputFilter, hands them to the session together with a made-up time, and
 * then empties the OutputQueue the session writes to, so the tests can compare its output byte for
 * byte. The session and the fixture share one set of options, which several tests change after the
 * session is built and expect to take effect. Draining removes the text, so each call returns only
 * what is new.
 */
#include "session.h"

#include <gtest/gtest.h>

#include "answers.h"
#include "stream_lines.h"

namespace s12sim {
namespace {

constexpr std::int64_t kSecond = 1000000000;

// tm_year counts from 1900 and tm_mon from 0, while tm_mday counts from 1. The other fields,
// tm_wday included, stay zero because nothing here normalises the value.
std::tm FixedTime() {
  std::tm time{};
  time.tm_year = 126;
  time.tm_mon = 0;
  time.tm_mday = 2;
  time.tm_hour = 3;
  return time;
}

class SessionTest : public ::testing::Test {
 protected:
  // Feeds the bytes as read from the line at nowNs and returns everything
  // the session has queued since the last call.
  std::string Type(const std::string& bytes, std::int64_t nowNs = 0) {
    std::vector<InputEvent> events;
    // The filter is new for each call, so only the session carries state from one call to the
    // next. It reads XonXoff here, so a test must set that option before typing.
    InputFilter filter(false, options_.XonXoff);
    filter.Feed(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), events);
    for (const InputEvent& event : events) session_.Receive(event, nowNs);
    return Drain();
  }
  std::string Drain() {
    std::string out;
    // Ready returns nothing when the queue is empty, but also while an XOFF holds the output. In
    // that case the held text stays queued for a later call.
    for (auto ready = queue_.Ready(0); !ready.empty(); ready = queue_.Ready(0)) {
      out += ready;
      queue_.Consume(ready.size(), 0);
    }
    return out;
  }

  SimOptions options_;
  OutputQueue queue_{0};
  // Members are initialised in the order they are declared, so the session must stay below the
  // options and the queue it is given.
  Session session_{options_, queue_, FixedTime};
};

TEST_F(SessionTest, EchoesAndAnswersWithEtx) {
  const std::string out = Type("display-alarm;\n");
  EXPECT_EQ(out.rfind("display-alarm;\r\n", 0), 0u) << out;
  EXPECT_NE(out.find("S12-SIM"), std::string::npos);
  EXPECT_NE(out.find("4 ALARMS ACTIVE\r\n"), std::string::npos);
  EXPECT_TRUE(out.ends_with("\r\nEND OF OUTPUT\r\n\x03")) << out;
}

TEST_F(SessionTest, EveryKindOfLineGetsItsAnswer) {
  struct LineCase {
    const char* Input;
    std::string Expected;  // everything sent for the line, echo included
  };
  // The cases run in order on one session, so each answer must also leave it ready for the next
  // line. An empty line gets no 03h at all, and CAN; ends with 18h instead.
  const LineCase cases[] = {
      {"FOO;\r", "FOO;\r\n" + MessageText("COMMAND UNKNOWN") + "\x03"},
      {"FOO\n", "FOO\r\n" + MessageText("COMMAND UNKNOWN") + "\x03"},
      {";\n", ";\r\n\x03"},
      {"\n", "\r\n"},
      {"CAN;\n", "CAN;\r\n\r\n\x18"},
      {"STREAM:LINES=0;\n", "STREAM:LINES=0;\r\n" + MessageText("PARAMETER ERROR") + "\x03"},
      {"STREAM:LINES=100001;\n",
       "STREAM:LINES=100001;\r\n" + MessageText("PARAMETER ERROR") + "\x03"},
      {"STREAM;\n", "STREAM;\r\n" + MessageText("PARAMETER ERROR") + "\x03"},
      {"STREAM:LINES=2;\n", "STREAM:LINES=2;\r\n" + StreamLine(1, 2) + StreamLine(2, 2) + "\x03"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.Input);
    EXPECT_EQ(Type(c.Input), c.Expected);
  }
}

TEST_F(SessionTest, TooLongCommandIsRefusedAndTheNextWorks) {
  // The 40 extra characters must be thrown away up to the line end; if any were left over, they
  // would spoil the command that follows.
  const std::string longLine(kLineLength + 40, 'A');
  const std::string out = Type(longLine + ";\n");
  EXPECT_TRUE(out.ends_with(MessageText("COMMAND TOO LONG") + "\x03"));
  EXPECT_TRUE(Type("DISPLAY-DATE-TIME;\n").ends_with("END OF OUTPUT\r\n\x03"));
}

TEST_F(SessionTest, NoEchoSendsOnlyTheAnswer) {
  options_.Echo = false;
  EXPECT_EQ(Type("FOO;\n"), MessageText("COMMAND UNKNOWN") + "\x03");
}

TEST_F(SessionTest, PasswordDialogue) {
  struct PasswordCase {
    const char* Answer;
    const char* Result;
  };
  // The comparison is exact and minds the case: one letter short, one too many or lower case all
  // fail. A closing ";" is not part of the password.
  const PasswordCase cases[] = {
      {"S12PASS;\n", "PASSWORD ACCEPTED"},  // MMC mode: password, ";", LF
      {"S12PASS\r", "PASSWORD ACCEPTED"},   // MPT and VAX mode
      {"S12PAS;\n", "PASSWORD REJECTED"},   {"s12pass;\n", "PASSWORD REJECTED"},
      {"S12PASSX;\n", "PASSWORD REJECTED"}, {";\n", "PASSWORD REJECTED"},
      {"\n", "PASSWORD REJECTED"},
  };
  for (const PasswordCase& c : cases) {
    SCOPED_TRACE(c.Answer);
    // One answer ends the dialogue whether it was right or wrong, so each case has to ask again.
    EXPECT_EQ(Type("MM\n"), "MM\r\n\r\nPASSWORD:\x03");
    EXPECT_EQ(Type(c.Answer), "\r\n" + MessageText(c.Result) + "\x03");  // nothing echoed
  }
}

TEST_F(SessionTest, TooLongPasswordIsRejected) {
  Type("MM;\n");
  // The right password stands at the very end, so a buffer that dropped its oldest characters or
  // started afresh when full would wrongly accept it.
  EXPECT_EQ(Type(std::string(kLineLength, 'S') + "S12PASS\n"),
            "\r\n" + MessageText("PASSWORD REJECTED") + "\x03");
}

TEST_F(SessionTest, PasswordNeverReachesTheLogOrNotes) {
  options_.Password = "TOPSECRET";
  Type("MM\n");
  session_.TakeReceivedLog();
  Type("TOP");
  // The answer comes in two pieces with a ";" in the middle. The log must still show one mark for
  // all of it, followed by the final ";" and the line end.
  Type("SE;CRET;\n");
  EXPECT_EQ(session_.TakeReceivedLog(), "<password>;\n");
  Type("MM\r\n");
  session_.TakeReceivedLog();
  Type("\r\n");
  EXPECT_EQ(session_.TakeReceivedLog(), "\r\n");  // an empty answer shows as empty
  for (const std::string& note : session_.TakeNotes()) {
    EXPECT_EQ(note.find("SECRET"), std::string::npos) << note;
  }
  Type("FOO;\n");
  EXPECT_EQ(session_.TakeReceivedLog(), "FOO;\n");  // back to logging in full
}

TEST_F(SessionTest, BreakAsksForThePasswordAndDropsTheHalfLine) {
  Type("DISPLAY-");
  session_.Break();
  // Type has already drained the echo of the half line, so this is only what Break itself queued.
  EXPECT_EQ(Drain(), "\r\nPASSWORD:\x03");
  EXPECT_TRUE(Type("S12PASS;\n").ends_with("PASSWORD ACCEPTED\r\n\x03"));
  EXPECT_EQ(Type("BREAK;\n"), "BREAK;\r\n\r\nPASSWORD:\x03");
}

TEST_F(SessionTest, AnswerBackIsChecked) {
  struct EnqCase {
    std::string Reply;
    std::string Expected;
  };
  const EnqCase cases[] = {
      {"\x02KORVELT01\r\x04", "\r\nANSWERBACK OK KORVELT01\r\n\x03"},
      {"\x02KORV\r", "\r\nANSWERBACK BAD\r\n\x03"},
  };
  for (const EnqCase& c : cases) {
    SCOPED_TRACE(c.Expected);
    EXPECT_EQ(Type("ENQ;\n"), "ENQ;\r\n\x1b\x05");
    EXPECT_EQ(Type(c.Reply), c.Expected);  // the answer-back is not echoed
  }
}

TEST_F(SessionTest, MissingAnswerBackTimesOut) {
  Type("ENQ;\n", 10 * kSecond);
  Type("\x02KOR", 10 * kSecond);
  // The request went out at 10 s, so one second of the time-out has been used up at 11 s. The
  // ticks below put the end at 13 s: one nanosecond earlier nothing is sent yet.
  EXPECT_EQ(session_.WaitNs(11 * kSecond), kAnswerBackTimeoutNs - kSecond);
  session_.Tick(13 * kSecond - 1);
  EXPECT_EQ(Drain(), "");
  session_.Tick(13 * kSecond);
  EXPECT_EQ(Drain(), "\r\nANSWERBACK BAD\r\n\x03");
  // -1 means that no deadline is running.
  EXPECT_EQ(session_.WaitNs(13 * kSecond), -1);
  EXPECT_EQ(Type("X;\n").substr(0, 5), "X;\r\n\r");  // commands are read again
}

TEST_F(SessionTest, PromptEndsOnlyTheNextAnswer) {
  options_.Prompt = "OP>";
  // This command only arms the prompt, so its own answer still ends with 03h. The prompt then
  // takes the place of the 03h once.
  EXPECT_EQ(Type("PROMPT;\n"), "PROMPT;\r\n" + MessageText("PROMPT ARMED") + "\x03");
  EXPECT_TRUE(Type("FOO;\n").ends_with("COMMAND UNKNOWN\r\nOP>"));
  EXPECT_TRUE(Type("FOO;\n").ends_with("COMMAND UNKNOWN\r\n\x03"));
}

TEST_F(SessionTest, XoffHoldsOutputUntilXon) {
  options_.XonXoff = true;
  // The literal is split because F is a hex digit and would otherwise be read as part of the \x13
  // escape. The echo is held back as well as the answer.
  EXPECT_EQ(Type("\x13"
                 "FOO;\n"),
            "");
  EXPECT_EQ(Type("\x11"), "FOO;\r\n" + MessageText("COMMAND UNKNOWN") + "\x03");
  EXPECT_EQ(session_.TakeReceivedLog(),
            "\x13"
            "FOO;\n\x11");
}

TEST_F(SessionTest, ResetForgetsDialogueAndHalfLine) {
  Type("MM\n");
  Type("PROMPT;\n");  // read as a password
  // The wrong password has ended the dialogue, so this is an unfinished command. Without the reset
  // the next line would be read as HALFFOO;.
  Type("HALF");
  session_.Reset();
  EXPECT_EQ(Type("FOO;\n"), "FOO;\r\n" + MessageText("COMMAND UNKNOWN") + "\x03");
}

TEST_F(SessionTest, Vt100ScreenUsesTheLineDrawingSet) {
  const std::string out = Type("VT100;\n");
  // ESC ( 0 selects the line-drawing set, in which l, k and m are corners and q is a horizontal
  // line; ESC ( B goes back to ASCII.
  for (const char* piece : {"\x1b[2J", "\x1b[1;1H", "\x1b(0lq", "k\x1b(B", "\x1b(0mq", "\x1b[7m",
                            "\x1b[31m", "\x1b[0m"}) {
    EXPECT_NE(out.find(piece), std::string::npos) << piece;
  }
  // ASCII must be selected again at the end, or the text that follows would come out as
  // line-drawing characters.
  EXPECT_TRUE(out.ends_with("\x1b(B\x1b[12;1H\r\n\x03"));
}

}  // namespace
}  // namespace s12sim
