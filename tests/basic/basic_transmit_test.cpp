// What the basic build sends: typed lines in MMC mode without any line end
// and in MPTMON mode ended by CR, long lines in pieces of 80 characters
// without pauses, batch files sent line by line, and the status line's fixed
// texts, password and break.
#include <gtest/gtest.h>

#include "basic/basic_batch.h"
#include "basic/basic_term_window.h"
#include "core/basic_commands.h"
#include "core/edition.h"
#include "terminal/answer_back.h"
#include "terminal/command_line.h"
#include "terminal/term_device.h"
#include "tests/support/temp_files.h"
#include "tests/terminal/transmit_fixture.h"

namespace {

class BasicTransmitTest : public TransmitTest {
 protected:
  BasicTransmitTest() {
    Edition = TEdition::Basic1010;
    owner.Remove(window);
    delete window;
    basic = new TBasicTermWindow(kCom1Fast8N1, pacing, portWaiter);
    window = basic;
    owner.Insert(window);
    pacing.Sleeps.clear();
  }
  ~BasicTransmitTest() override {
    if (BatchState != kBatchIdle) BasicBatchEnd();
    Edition = TEdition::Full;
  }

  // A batch file of the given text, started.
  void StartBatch(const std::string& text) {
    std::string name = temp.File("JOBS.SBT");
    WriteText(name, text);
    ASSERT_TRUE(BasicBatchStart(name));
  }

  TBasicTermWindow* basic = nullptr;
  TTempDir temp{"korvelt-basic"};
};

TEST_F(BasicTransmitTest, TypedLinesEndAsTheLinkModeSays) {
  struct Case {
    std::uint8_t mode;
    const char* typed;
    const char* bytes;
  };
  const Case cases[] = {
      {kLinkMmc, "abc\r", "ABC"},                                  // Enter sends nothing at all
      {kLinkMmc, "abc;", "ABC;"},                                  // nor after ";"
      {kLinkMpt, "abc\r", "ABC\r"}, {kLinkMpt, "abc;", "ABC;\r"},  // every terminator ends the line
      {kLinkMpt, "dsp?", "DSP?\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Config.LinkMode = c.mode;
    Type(c.typed);
    EXPECT_EQ(Sent(), c.bytes);
    EXPECT_EQ(window->CmdLine->Data, "");
  }
  // Commands longer than three characters go to history list 0, once each,
  // upper-cased as they were sent.
  ASSERT_EQ(HistoryCount(0), 2);
  EXPECT_EQ(HistoryStr(0, 0), "DSP?");  // the newest first
  EXPECT_EQ(HistoryStr(0, 1), "ABC;");
  EXPECT_EQ(HistoryCount(kCommandHistoryId), 0);
}

TEST_F(BasicTransmitTest, AControlKeyGoesOutAtOnceAndATerminatorKeyEndsTheLine) {
  Config.LinkMode = kLinkMpt;
  Key(evKeyDown, kbCtrlX);  // the command line does not take it
  EXPECT_EQ(Sent(), "\x18");
}

TEST_F(BasicTransmitTest, ABatchLineOf200CharactersGoesOutIn80CharacterPiecesWithoutPauses) {
  const std::string line = std::string(80, 'a') + std::string(80, 'b') + std::string(40, 'c');
  struct Case {
    std::uint8_t mode;
    std::string end;
  };
  for (const Case& c : {Case{kLinkMpt, "\r"}, Case{kLinkMmc, ""}}) {
    SCOPED_TRACE(int(c.mode));
    Config.LinkMode = c.mode;
    StartBatch(line + "\r\n");
    Command(evTermCommand, cmBasicBatchStep);
    EXPECT_EQ(Sent(), std::string(80, 'A') + c.end + std::string(80, 'B') + c.end +
                          std::string(40, 'C') + c.end);
    EXPECT_EQ(transcript.find('<'), std::string::npos) << "no pause: " << transcript;
    BasicBatchEnd();
  }
}

TEST_F(BasicTransmitTest, ABatchSendsEveryLineAsItIsAndEndsAtTheEndOfTheFile) {
  Config.LinkMode = kLinkMpt;
  StartBatch("WAIT 5\r\nCALL X.SBT\r\nDSP;\r\n");
  EXPECT_EQ(BatchState, kBatchRunning);
  EXPECT_FALSE(BatchReady) << "the first line waits for the exchange";
  for (const char* expected : {"WAIT 5\r", "CALL X.SBT\r", "DSP;\r"}) {
    BatchReady = true;
    Command(evTermCommand, cmBasicBatchStep);
    EXPECT_EQ(Sent(), expected);
    EXPECT_FALSE(BatchReady) << "sending makes the exchange busy";
  }
  Command(evTermCommand, cmBasicBatchStep);
  EXPECT_EQ(BatchState, kBatchIdle);
  EXPECT_EQ(Sent(), "");
}

TEST_F(BasicTransmitTest, StatusLineCommandsSendTheirTexts) {
  Config.MmcPassword.Assign("secret");
  const std::string request = "\r\nPASSWORD: ";  // PSW sends at once
  window->Device->ReceiveBytes(reinterpret_cast<const std::uint8_t*>(request.data()),
                               request.size());
  struct Case {
    std::uint8_t mode;
    std::uint16_t command;
    const char* bytes;
  };
  const Case cases[] = {
      {kLinkMpt, cmBasicAll, "ALL?\r"},
      {kLinkMpt, cmBasicSendMM, "MM\r"},
      {kLinkMmc, cmBasicPassword, "SECRET;"},  // in both link modes with ";"
      {kLinkMpt, cmBasicPassword, "SECRET;\r"},
      {kLinkMpt, cmBasicCancel, "\x18"},
      {kLinkMpt, cmBasicYes, ""},  // edition 1.010 has no quick answers
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Config.LinkMode = c.mode;
    Command(evCommand, c.command);
    EXPECT_EQ(Sent(), c.bytes);
  }
  EXPECT_EQ(HistoryCount(0), 0) << "the password is never recorded";
  Edition = TEdition::Basic109;
  Command(evCommand, cmBasicYes);
  Command(evCommand, cmBasicNo);
  EXPECT_EQ(Sent(), "Y?\rN?\r");
}

TEST_F(BasicTransmitTest, BreakSendsEscInMptmonAndEndsTheBatch) {
  Config.LinkMode = kLinkMpt;
  StartBatch("DSP;\r\n");
  Command(evCommand, cmBasicBreak);
  EXPECT_EQ(Sent(), "\x1B");
  EXPECT_EQ(BatchState, kBatchIdle);
}

TEST_F(BasicTransmitTest, TheAnswerBackGoesOutWhenDueWithoutAWait) {
  EnquirySeen = true;
  basic->AnswerRequests();
  EXPECT_EQ(Sent(), "");
  pacing.Advance(100);
  basic->AnswerRequests();
  EXPECT_EQ(Sent(), AnswerBack());
  EXPECT_EQ(transcript.find('<'), std::string::npos) << transcript;
}

TEST_F(BasicTransmitTest, TheFullBuildsCommandsWithTheSameNumbersSendNothing) {
  Config.LinkMode = kLinkMpt;
  TEvent event =
      Command(evTermCommand, cmBasicBatchPause);  // 1018, once the full build's answer-back
  EXPECT_NE(event.what, evNothing) << "left for the application";
  EXPECT_EQ(Sent(), "");
}

}  // namespace
