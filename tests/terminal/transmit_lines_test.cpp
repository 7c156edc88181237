// Lines sent by the terminal window: typed commands, batch lines in pieces,
// the batch pause, the fixed texts and control codes, the answer-back and
// terminal replies.
#include <gtest/gtest.h>

#include <chrono>

#include "batch/batch_interpreter.h"
#include "core/send_line.h"
#include "terminal/answer_back.h"
#include "terminal/command_history.h"
#include "terminal/command_line.h"
#include "terminal/term_device.h"
#include "tests/terminal/transmit_fixture.h"

namespace {

// In MMC mode the semicolon itself sends the command, without Enter. The line gets it in upper
// case with LF added, the history keeps it as typed, and the command line is emptied.
TEST_F(TransmitTest, MmcCommandGoesOutWhenItsTerminatorIsTyped) {
  Config.LinkMode = kLinkMmc;
  Type("abc");
  // Before the terminator comes, the text must still be waiting on the command line.
  EXPECT_EQ(window->CmdLine->Data, "abc");
  Type(";");
  EXPECT_EQ(Sent(), "ABC;\x0A");
  EXPECT_EQ(window->CmdLine->Data, "");
  ASSERT_EQ(HistoryCount(kCommandHistoryId), 1);
  EXPECT_EQ(HistoryStr(kCommandHistoryId, 0), "abc;");
}

// Here the semicolon is an ordinary character that stays on the command line. Only Enter sends the
// text, and it adds CR where MMC mode adds LF.
TEST_F(TransmitTest, MptCommandWithoutAutoWaitsForEnter) {
  Config.LinkMode = kLinkMpt;
  Type("abc;");
  EXPECT_EQ(window->CmdLine->Data, "abc;");
  Type("\r");
  EXPECT_EQ(Sent(), "ABC;\x0D");
  EXPECT_EQ(HistoryStr(kCommandHistoryId, 0), "abc;");
}

TEST_F(TransmitTest, OnlyCommandsLongerThanThreeCharactersAreRecorded) {
  Config.LinkMode = kLinkMpt;
  struct Case {
    const char* Typed;
    const char* Bytes;
    int Recorded;
  };
  for (Case c :
       {Case{"ab\r", "AB\x0D", 0}, Case{"abc\r", "ABC\x0D", 0}, Case{"abcd\r", "ABCD\x0D", 1}}) {
    SCOPED_TRACE(c.Typed);
    ClearHistory();
    Type(c.Typed);
    EXPECT_EQ(Sent(), c.Bytes);
    EXPECT_EQ(HistoryCount(kCommandHistoryId), c.Recorded);
  }
}

// A text left on the command line when it loses the focus (to the
// scroll-back, to another window) was not sent and stays out of the history;
// sent, it goes in.
TEST_F(TransmitTest, ATextLeftOnTheLineIsNotRecorded) {
  Config.LinkMode = kLinkMpt;
  owner.SetState(sfFocused, true);
  window->Select();
  Type("STREAM:LINES=400");
  window->Device->Select();
  ASSERT_FALSE(window->CmdLine->GetState(sfFocused));
  window->CmdLine->Select();
  window->SetState(sfFocused, false);
  window->SetState(sfFocused, true);
  EXPECT_EQ(HistoryCount(kCommandHistoryId), 0);
  Type("\r");
  EXPECT_EQ(Sent(), "STREAM:LINES=400\x0D");
  ASSERT_EQ(HistoryCount(kCommandHistoryId), 1);
  EXPECT_EQ(HistoryStr(kCommandHistoryId, 0), "STREAM:LINES=400");
}

TEST_F(TransmitTest, LongBatchLineGoesOutInPiecesOfEightyWithPauses) {
  Config.LinkMode = kLinkMmc;
  // The 170 characters split into pieces of 80, 80 and 10, and each piece gets its own LF. The
  // different letters show where one piece ends and the next begins.
  std::string line = std::string(80, 'A') + std::string(80, 'B') + std::string(10, 'C');
  SetSendLine(line);
  TEvent event = Command(evCommand, cmSendBatchLine);
  EXPECT_EQ(event.what, evNothing);
  EXPECT_EQ(Sent(), std::string(80, 'A') + "\x0A" + std::string(80, 'B') + "\x0A" +
                        std::string(10, 'C') + "\x0A");
  // 81 bytes, a pause, 81 bytes, a pause, 11 bytes.
  EXPECT_EQ(transcript,
            std::string(81, '.') + "<500>" + std::string(81, '.') + "<500>" + std::string(11, '.'));
  // The line is far longer than three characters, so it is not the length limit that keeps it out
  // of the history.
  EXPECT_EQ(HistoryCount(kCommandHistoryId), 0);
}

// This is the boundary of the split. Eighty characters and the LF make 81 bytes in a single piece,
// with no empty second piece and no pause before one.
TEST_F(TransmitTest, LineOfExactlyEightyHasNoPause) {
  SetSendLine(std::string(80, 'A'));
  Command(evTermCommand, cmSendBatchLine);
  EXPECT_EQ(Sent(), std::string(80, 'A') + "\x0A");
  EXPECT_EQ(transcript, std::string(81, '.'));
}

TEST_F(TransmitTest, BraceInALinePausesARunningBatchOnly) {
  struct Case {
    std::uint8_t StateBefore;
    std::string Bytes;
    std::uint8_t StateAfter;
  };
  for (Case c :
       {Case{kBatchRunning, "ABC", kBatchPaused}, Case{kBatchIdle, "ABC{DEF\x0A", kBatchIdle},
        Case{kBatchPaused, "ABC{DEF\x0A", kBatchPaused}}) {
    SCOPED_TRACE(static_cast<int>(c.StateBefore));
    BatchState = c.StateBefore;
    RefreshFlags = 0;
    SetSendLine("ABC{DEF");
    Command(evCommand, cmSendBatchLine);
    EXPECT_EQ(Sent(), c.Bytes);
    EXPECT_EQ(BatchState, c.StateAfter);
    EXPECT_EQ((RefreshFlags & kRefreshStatusLine) != 0, c.StateBefore == kBatchRunning);
  }
}

TEST_F(TransmitTest, EscapeEndsRunningOrPausedBatchAtEveryLevelAndIsSent) {
  for (std::uint8_t state : {kBatchRunning, kBatchPaused}) {
    SCOPED_TRACE(static_cast<int>(state));
    BatchState = state;
    // A level above 1 shows that a single Esc goes straight to 0 and does not just leave the
    // innermost level.
    BatchLevel = 3;
    LinePending = true;
    RefreshFlags = 0;
    Key(evTermKey, kbEsc);
    EXPECT_EQ(BatchState, kBatchIdle);
    EXPECT_EQ(BatchLevel, 0);
    EXPECT_FALSE(LinePending);
    EXPECT_NE(RefreshFlags & kRefreshStatusLine, 0);
    EXPECT_EQ(Sent(), "\x1B");
  }
}

TEST_F(TransmitTest, RepliesGoOutWhenDueWithoutAWait) {
  // A screen's status answer and ESC ENQ, noted in the same pass (the screen
  // interprets before the scroll-back watches): the status answer 100 ms
  // later, the answer-back 100 ms after that; the window never sleeps for them.
  unsetenv("KORVELT_ANSWERBACK");
  Config.LinkMode = kLinkVax;
  SendReply("\x1B[0n");
  EnquirySeen = true;
  window->AnswerRequests();
  EXPECT_FALSE(EnquirySeen);
  EXPECT_EQ(window->MillisToReply(), 100);
  pacing.Advance(99);
  window->AnswerRequests();
  EXPECT_EQ(Sent(), "");
  pacing.Advance(1);
  window->AnswerRequests();
  EXPECT_EQ(Sent(), "\x1B[0n");
  EXPECT_EQ(transcript, "....");
  window->AnswerRequests();
  EXPECT_EQ(Sent(), "") << "one reply a pause";
  pacing.Advance(100);
  window->AnswerRequests();
  EXPECT_EQ(Sent(), std::string("\x02KORVELT  \x0D\x04"));
  EXPECT_EQ(transcript, std::string(12, '.'));
  EXPECT_EQ(window->MillisToReply(), -1);
}

// The exchange's output as the device takes it on an idle pass.
void ReceiveText(TTermWindow& window, std::string_view text) {
  // The text goes straight to the device without passing through the pseudo-terminal, so the test
  // need not wait for it to arrive.
  window.Device->ReceiveBytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// Transcript uses the notation of SleepLogClock, one dot for each byte. Consumed tells whether the
// window clears the event or leaves it as it was after acting on it.
struct CommandCase {
  const char* Name;
  std::uint8_t LinkMode;
  std::uint16_t What;
  std::uint16_t Command;
  std::string Bytes;
  std::string Transcript;
  bool Consumed;
};

const CommandCase kCommandCases[] = {
    {"MMC break holds the line", kLinkMmc, evCommand, cmBreak, "", "<300>", false},
    {"MPT break is ESC", kLinkMpt, evTermCommand, cmBreak, "\x1B", ".", false},
    {"cancel line is CAN", kLinkMpt, evCommand, cmCancelLine, "\x18", ".", false},
    {"cancel VAX is SUB", kLinkVax, evTermCommand, cmCancelVax, "\x1A", ".", false},
    {"MM in MPT", kLinkMpt, evCommand, cmSendMM, "MM\x0D", "...", false},
    {"MMC password ends with ;", kLinkMmc, evCommand, cmSendPassword, "Pw7;\x0A", ".....", false},
    {"VAX password as stored", kLinkVax, evTermCommand, cmSendPassword, "Pw7\x0D", "....", false},
    {"typed line as evCommand", kLinkMpt, evCommand, cmSendTypedLine, "DIR\x0D", "....", true},
    {"typed line as evTermCommand", kLinkMmc, evTermCommand, cmSendTypedLine, "DIR\x0A", "....",
     true},
    // Batch and user key lines go out as written, in their own case.
    {"batch line keeps its case", kLinkMpt, evCommand, cmSendBatchLine, "dir\x0D", "....", true},
    {"batch line as evTermCommand", kLinkVax, evTermCommand, cmSendBatchLine, "dir\x0D", "....",
     true},
};

TEST_F(TransmitTest, CommandsSendTheirTextsAndCodes) {
  Config.MmcPassword.Assign("Pw7");
  ReceiveText(*window, "\r\nPASSWORD: ");  // PSW sends at once
  for (const CommandCase& c : kCommandCases) {
    SCOPED_TRACE(c.Name);
    Config.LinkMode = c.LinkMode;
    SetSendLine("dir");
    TEvent event = Command(c.What, c.Command);
    EXPECT_EQ(Sent(), c.Bytes);
    EXPECT_EQ(transcript, c.Transcript);
    EXPECT_EQ(event.what == evNothing, c.Consumed);
  }
  // Neither the password nor short lines went to the history.
  EXPECT_EQ(HistoryCount(kCommandHistoryId), 0);
}

TEST_F(TransmitTest, PasswordAfterDirectTypingStaysOutOfTheHistory) {
  Config.LinkMode = kLinkMmc;
  Config.MmcPassword.Assign("SECRET");
  ReceiveText(*window, "\r\nPASSWORD: ");
  window->TypedLine = "abc";
  Command(evCommand, cmSendPassword);
  EXPECT_EQ(Sent(), "SECRET;\x0A");
  EXPECT_EQ(window->TypedLine, "");
  EXPECT_EQ(HistoryCount(kCommandHistoryId), 0);
}

TEST_F(TransmitTest, ALineTypedAtThePasswordRequestIsSentButNotRecorded) {
  for (std::uint8_t mode : {kLinkMmc, kLinkMpt}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Config.LinkMode = mode;
    ClearHistory();
    ReceiveText(*window, "\r\nPASSWORD: ");
    const char* end = mode == kLinkMmc ? "" : "\r";  // in MMC mode the ";" sends
    Type(std::string("secret;") + end);
    EXPECT_EQ(Sent(), mode == kLinkMmc ? "SECRET;\x0A" : "SECRET;\x0D");
    EXPECT_EQ(HistoryCount(kCommandHistoryId), 0);

    ReceiveText(*window, "\r\nPASSWORD ACCEPTED\r\n\x03");
    Type(std::string("stat-line;") + end);
    Sent();
    ASSERT_EQ(HistoryCount(kCommandHistoryId), 1) << "once answered, lines are recorded again";
    EXPECT_EQ(HistoryStr(kCommandHistoryId, 0), "stat-line;");
  }
}

TEST_F(TransmitTest, ALineTypedAtAPasswordPromptOfAnyFormIsNotRecorded) {
  // "Password: " after the prompt, or with the prompt as the line before,
  // in any of its forms; the next line received ends it.
  struct Case {
    const char* received;
    bool recorded;
  };
  const Case cases[] = {
      {"\r\nPassword: ", false},
      {"\r\nENTER PASSWORD :", false},
      {"\r\nUSER OK\r\nPASSWD: ", false},
      {"\r\npasswd:\r\n", false},
      {"\r\nPassword:\r\nAccepted\r\n", true},
      {"\r\nUSER: ", true},
  };
  Config.LinkMode = kLinkMpt;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.received);
    ClearHistory();
    ReceiveText(*window, c.received);
    Type("secret;\r");
    EXPECT_EQ(Sent(), "SECRET;\x0D");
    EXPECT_EQ(HistoryCount(kCommandHistoryId), c.recorded ? 1 : 0);
  }
}

// A window that answers the question before PSW with Answer and counts it.
class AskingWindow : public TTermWindow {
 public:
  using TTermWindow::TTermWindow;
  bool AskSendPassword() override {
    ++Asked;
    return Answer;
  }
  bool Answer = false;
  int Asked = 0;
};

// PSW sends at once while the exchange's request is the last thing
// received; otherwise it asks, and sends only on Yes. The batch's password
// (after its !MM saw the request) never asks.
TEST_F(TransmitTest, PasswordAsksWhenTheRequestIsNotTheLastThingReceived) {
  struct Case {
    const char* Name;
    const char* Received;
    bool Answer;
    bool FromBatch;
    int Asked;
    const char* Sent;
  };
  const Case cases[] = {
      {"request stands", "\r\nPASSWORD: ", false, false, 0, "Pw7;\x0A"},
      {"nothing asked, No", "\r\nREADY\r\n", false, false, 1, ""},
      {"nothing asked, Yes", "\r\nREADY\r\n", true, false, 1, "Pw7;\x0A"},
      {"request answered since", "\r\nPASSWORD: \r\nACCEPTED\r\n", false, false, 1, ""},
      {"the batch's send", "\r\nPASSWORD:\x03\r\n<", false, true, 0, "Pw7;\x0A"},
  };
  window->Device->Port.Close();
  auto* asking = new AskingWindow(kCom1Fast8N1, pacing, portWaiter);
  owner.Insert(asking);
  window = asking;
  Config.MmcPassword.Assign("Pw7");
  Config.LinkMode = kLinkMmc;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ReceiveText(*asking, c.Received);
    asking->Answer = c.Answer;
    asking->Asked = 0;
    TEvent event =
        MakeCommandEvent(evTermCommand, cmSendPassword, c.FromBatch ? &BatchSender : nullptr);
    asking->HandleEvent(event);
    EXPECT_EQ(asking->Asked, c.Asked);
    EXPECT_EQ(Sent(), c.Sent);
  }
}

// A window that counts what it tells the operator about a stalled line.
class StallCountingWindow : public TTermWindow {
 public:
  using TTermWindow::TTermWindow;
  void TellStalled() override { ++Told; }
  int Told = 0;
};

// Sending never waits: typed commands are queued at once, also under an XOFF.
// When the line has taken nothing for the stall limit, the queue is dropped,
// the operator is told once, and the unsent command goes back on the command
// line it came from (into the history when the line holds new text).
TEST_F(TransmitTest, AStalledLineDropsTheQueueAndGivesTheCommandBack) {
  constexpr int kLimitMs = 100;
  window->Device->Port.Close();
  XonXoffOption = true;
  auto* held = new StallCountingWindow(kCom1Fast8N1, pacing, portWaiter);
  owner.Insert(held);
  held->Device->Port.SetLimits({kLimitMs});
  ASSERT_TRUE(held->Device->OpenPort(kCom1Fast8N1).Ok);
  window = held;
  Config.LinkMode = kLinkMmc;
  ASSERT_TRUE(pty.Send("\x13"));
  ASSERT_TRUE(portWaiter.WaitFor([&] { return !held->Device->Port.TxEnabled(); }));

  auto start = std::chrono::steady_clock::now();
  Type("display-alarm;");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kLimitMs))
      << "never waited";
  EXPECT_EQ(held->CmdLine->Data, "");
  held->PumpSending();
  pacing.Advance(kLimitMs);
  held->PumpSending();
  EXPECT_EQ(held->Told, 1);
  EXPECT_EQ(held->CmdLine->Data, "display-alarm") << "back as typed";
  held->PumpSending();
  EXPECT_EQ(held->Told, 1) << "once";

  Type(";");  // sent again, and stalled again while new text is typed
  held->CmdLine->Data = "dis";
  held->PumpSending();
  pacing.Advance(kLimitMs);
  held->PumpSending();
  EXPECT_EQ(held->Told, 2);
  EXPECT_EQ(held->CmdLine->Data, "dis") << "the new text stays";
  ASSERT_GE(HistoryCount(kCommandHistoryId), 1);
  EXPECT_EQ(HistoryStr(kCommandHistoryId, 0), "display-alarm");

  ASSERT_TRUE(pty.Send("\x11"));
  ASSERT_TRUE(portWaiter.WaitFor([&] { return held->Device->Port.TxEnabled(); }));
  held->CmdLine->Data = "xy";
  Type(";");
  EXPECT_EQ(Sent(), "XY;\x0A") << "nothing of the dropped lines comes out";
}

TEST(AnswerBackTest, IdentificationIsExactlyNineCharacters) {
  struct Case {
    const char* Env;
    const char* Id;
  };
  for (Case c : {Case{nullptr, "KORVELT  "}, Case{"ABC", "ABC      "},
                 Case{"S12-OPER-LONGER", "S12-OPER-"}, Case{"", "         "}}) {
    SCOPED_TRACE(c.Env == nullptr ? "unset" : c.Env);
    if (c.Env == nullptr)
      unsetenv("KORVELT_ANSWERBACK");
    else
      setenv("KORVELT_ANSWERBACK", c.Env, 1);
    EXPECT_EQ(AnswerBack(), std::string("\x02") + c.Id + "\x0D\x04");
  }
  unsetenv("KORVELT_ANSWERBACK");
}

}  // namespace
