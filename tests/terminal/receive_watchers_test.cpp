/*
 * Checks what the scroll-back device notes about the bytes it receives: the enquiry ESC ENQ, ETX
 * and CAN for batch readiness, declared prompts and password requests. A test sets the global
 * batch and watch variables, feeds bytes through Receive, one call standing for one pass, and then
 * reads the globals or the device's own fields. Half-matched texts are carried from pass to pass,
 * partly in the device and partly in globals, so a test that runs several rounds must renew both.
 * The last test ties the others together by requiring the same notes from a whole pass as from
 * single bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/program_state.h"
#include "tests/terminal/device_fixture.h"

struct EnquiryCase {
  const char* name;
  std::vector<std::string> passes;
  bool seen;
};

// WithParamInterface is used instead of TestWithParam because DeviceTest already derives from
// testing::Test, and a second such base would make the class ambiguous.
class EnquiryTest : public DeviceTest, public ::testing::WithParamInterface<EnquiryCase> {};

// The enquiry must be noticed whether or not the filter is on.
TEST_P(EnquiryTest, EscEnqSetsEnquirySeen) {
  for (bool filter : {true, false}) {
    FilterOn = filter;
    EnquirySeen = false;
    // A fresh device forgets the bytes of the round before. "EnqFirst" ends in ESC and begins with
    // ENQ, so on a device kept for the second round the two would meet and count as an enquiry.
    NewDevice();
    for (const std::string& pass : GetParam().passes) Receive(pass);
    EXPECT_EQ(EnquirySeen, GetParam().seen) << "filter " << filter;
  }
}

// Literals such as "\x05" "cd" are split because a hex escape takes every hex digit that follows,
// and "\x05cd" would be read as one number.
INSTANTIATE_TEST_SUITE_P(Cases, EnquiryTest,
                         ::testing::Values(EnquiryCase{"OnePass", {"ab\x1B\x05"}, true},
                                           EnquiryCase{"SplitAcrossPasses",
                                                       {"ab\x1B",
                                                        "\x05"
                                                        "cd"},
                                                       true},
                                           EnquiryCase{
                                               "OtherByteBetween", {"\x1B", "x\x05"}, false},
                                           EnquiryCase{"EnqAlone", {"\x05"}, false},
                                           EnquiryCase{"EnqFirst", {"\x05\x1B"}, false}),
                         CaseName());

TEST_F(DeviceTest, LastTwoHoldsTheLastTwoBytesOldestFirst) {
  Receive("xyz");
  EXPECT_EQ(device->LastTwo[0], 'y');
  EXPECT_EQ(device->LastTwo[1], 'z');
  // The line break inserted at the line's end is no received byte.
  Receive(std::string(80, 'q') + "r");
  EXPECT_EQ(device->LastTwo[0], 'q');
  EXPECT_EQ(device->LastTwo[1], 'r');
}

struct ReadyCase {
  const char* name;
  // While this is false an ETX does not set BatchReady.
  bool etxReady;
  bool prompt;  // a prompt is declared, so EtxReady is not forced on
  bool readyBefore;
  std::string bytes;
  bool readyAfter;
};

class ReadyTest : public DeviceTest, public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(ReadyTest, EtxAndCanSetAndClearBatchReady) {
  const ReadyCase& c = GetParam();
  EtxReady = c.etxReady;
  BatchReady = c.readyBefore;
  // The prompt's text occurs in none of the cases; it matters only that one is declared.
  if (c.prompt) Prompts[3].Assign("<");
  Receive(c.bytes);
  EXPECT_EQ(BatchReady, c.readyAfter);
  EXPECT_EQ(LoggedLines().size(), 0u) << "ETX and CAN are filtered out";
}

// In "SecondEtxWithoutPrompts" the first ETX is checked while EtxReady is still false and then
// turns it on, so the second sets BatchReady. Where ETX and CAN both come, the later one decides.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadyTest,
    ::testing::Values(ReadyCase{"EtxWhenReady", true, true, false, "END\x03", true},
                      ReadyCase{"EtxWhenNotReady", false, true, false, "END\x03", false},
                      // Without prompts the first byte turns EtxReady on, after its own ETX check.
                      ReadyCase{"FirstEtxWithoutPrompts", false, false, false, "\x03", false},
                      ReadyCase{"SecondEtxWithoutPrompts", false, false, false, "\x03\x03", true},
                      ReadyCase{"CanClears", true, true, true, "\x18", false},
                      ReadyCase{"CanThenEtx", true, true, true, "\x18\x03", true},
                      ReadyCase{"EtxThenCan", true, true, false, "\x03\x18", false}),
    CaseName());

// Any received byte turns EtxReady on while no prompt is declared. Once there is one, the value
// set by the batch is left alone.
TEST_F(DeviceTest, NoPromptMeansEtxReady) {
  Receive("a");
  EXPECT_TRUE(EtxReady);
  EtxReady = false;
  Prompts[0].Assign(">");
  Receive("a");
  EXPECT_FALSE(EtxReady);
}

struct PasswordCase {
  const char* name;
  // 0 turns the watch off; the cases use 1 and 2 as values that turn it on.
  std::uint8_t watch;
  std::vector<std::string> passes;
  bool seen;
};

class PasswordTest : public DeviceTest, public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(PasswordTest, PasswordRequestIsWatchedWhileAsked) {
  PasswordWatch = GetParam().watch;
  for (const std::string& pass : GetParam().passes) Receive(pass);
  EXPECT_EQ(PasswordSeen, GetParam().seen);
}

// The request counts as seen at "PASSWO"; "PASSW" is one letter short. In "PPASSWO" the second P
// fails against the expected A and is used up by that, so the next letter, A, meets a search
// waiting for P. In "PAXPASSWO" the X is used up instead, and the P after it starts a full match.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordTest,
    ::testing::Values(PasswordCase{"Seen", 1, {"\r\nPASSWORD: "}, true},
                      PasswordCase{"SplitAcrossPasses", 2, {"PAS", "SWO"}, true},
                      PasswordCase{"NotWatched", 0, {"PASSWORD"}, false},
                      PasswordCase{"CaseMatters", 1, {"Password"}, false},
                      PasswordCase{"IncompleteText", 1, {"PASSW"}, false},
                      // A mismatch starts over without comparing that byte again.
                      PasswordCase{"NoBacktracking", 1, {"PPASSWO"}, false},
                      PasswordCase{"AfterAMismatch", 1, {"PAXPASSWO"}, true}),
    CaseName());

struct RequestCase {
  const char* name;
  std::vector<std::string> passes;
  bool asked;
};

class PasswordRequestTest : public DeviceTest, public ::testing::WithParamInterface<RequestCase> {};

// Watched without a batch: the request is asked until the exchange says more.
TEST_P(PasswordRequestTest, TheRequestIsAskedWhileItIsTheLastThingReceived) {
  for (const std::string& pass : GetParam().passes) Receive(pass);
  EXPECT_EQ(device->PasswordRequest.Asked(), GetParam().asked);
}

// Blanks, line ends and escape sequences after the colon leave the request standing, while
// printable text withdraws it. The word alone is not enough: "PASSWORD ACCEPTED" answers the
// request before it and does not ask again, but a later "PASSWORD:" does.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordRequestTest,
    ::testing::Values(
        RequestCase{"Prompt", {"\r\nPASSWORD:"}, true},
        RequestCase{"PromptAndBlank", {"\r\nPASSWORD: "}, true},
        RequestCase{"PromptAndLineEnd", {"\r\nPASSWORD:\r\n"}, true},
        RequestCase{"PromptAndEscapeSequences",
                    {"\r\nPASSWORD: \x1B[K\x1B[?25h\x9B"
                     "0m"},
                    true},
        RequestCase{"TextAfterASequence", {"PASSWORD: \x1B[K", "\r\nOK"}, false},
        RequestCase{"SplitAcrossPasses", {"\r\nPASS", "WORD", ": "}, true},
        RequestCase{
            "AnsweredOnTheNextLine", {"\r\nPASSWORD:", "\r\nPASSWORD ACCEPTED\r\n\x03"}, false},
        RequestCase{"AMessageOnTheSameLine", {"\r\nPASSWORD REJECTED\r\n"}, false},
        RequestCase{"AnotherLineAfterIt", {"PASSWORD:\r\n", "<"}, false},
        RequestCase{"AskedAgain", {"PASSWORD:\r\nPASSWORD ACCEPTED\r\n", "PASSWORD:"}, true},
        RequestCase{"Lowercase", {"password:"}, false},
        RequestCase{"NothingAsked", {"\r\nDISPLAY-ALARM;\r\n"}, false}),
    CaseName());

TEST_F(DeviceTest, PasswordPositionOutOfRangeStartsOver) {
  PasswordWatch = 1;
  PasswordPos = 0;
  Receive("PASSWO");
  EXPECT_TRUE(PasswordSeen);
  PasswordSeen = false;
  // 200 lies far past the end of the text looked for. Such a position must be taken as the start,
  // not used as an index.
  PasswordPos = 200;
  Receive("PASSWO");
  EXPECT_TRUE(PasswordSeen);
}

TEST_F(DeviceTest, PromptSetsTheReleaseTimeFromTheClock) {
  clock.SetTime(10, 20, 30, 40);
  Prompts[1].Assign("OK>");
  PromptDelays[1] = 150;
  Prompts[4].Assign("#");
  PromptDelays[4] = 7;
  Receive("xx");
  Receive("OK");
  EXPECT_FALSE(PromptMatched);
  // Positions count from 1: after "OK" the third character is awaited, and after the full match
  // the position is back at 1.
  EXPECT_EQ(device->PromptPos[1], 3);
  Receive(">");
  EXPECT_TRUE(PromptMatched);
  EXPECT_EQ(PromptReleaseTime, 10 * 360000 + 20 * 6000 + 30 * 100 + 40 + 150);
  EXPECT_EQ(device->PromptPos[1], 1);

  PromptMatched = false;
  clock.SetTime(23, 59, 59, 99);
  Receive("#");
  EXPECT_TRUE(PromptMatched);
  // 8639999 is the last hundredth of the day. The sum goes past midnight to 8640006 and is not
  // wrapped, so whoever compares it with the clock has to allow for that.
  EXPECT_EQ(PromptReleaseTime, 8639999 + 7);
}

struct PromptCase {
  const char* name;
  std::string prompt;
  std::string bytes;
  bool matched;
};

class PromptTest : public DeviceTest, public ::testing::WithParamInterface<PromptCase> {};

// In "OOK>" the second O fails against K and is not tried again as a first character, so K and >
// find the match back at its start and the prompt is missed.
TEST_P(PromptTest, PromptsMatchWithoutBacktracking) {
  Prompts[2].Assign(GetParam().prompt);
  Receive(GetParam().bytes);
  EXPECT_EQ(PromptMatched, GetParam().matched);
}

INSTANTIATE_TEST_SUITE_P(Cases, PromptTest,
                         ::testing::Values(PromptCase{"Exact", "<", "\r\n<", true},
                                           PromptCase{"InTheMiddle", "READY", "xREADYx", true},
                                           PromptCase{"Different", "READY", "READ Y", false},
                                           PromptCase{"RepeatedFirstCharacter", "OK>", "OOK>",
                                                      false},
                                           // Control bytes count although the filter removes them.
                                           PromptCase{"ControlBytesCount", "\x11>", "\x11>", true}),
                         CaseName());

TEST_F(DeviceTest, APositionPastAChangedPromptStartsOver) {
  // Position 9 is left from a longer prompt, while the new one has two characters. The match must
  // begin again at A in the same pass, without reading past the prompt's end.
  device->PromptPos[0] = 9;
  Prompts[0].Assign("AB");
  Receive("AB");
  EXPECT_TRUE(PromptMatched);
  EXPECT_EQ(device->PromptPos[0], 1);
}

TEST_F(DeviceTest, WatchersSeeEveryByteOfALongRun) {
  PasswordWatch = 1;
  Prompts[0].Assign("LAST>");
  // The run is cut into pieces inside the device; the texts span a cut.
  std::string run(8190, 'x');
  // One pass of 16391 bytes, with "PASSWO" starting at offset 8190 and "LAST>" at 16386, so a
  // match has to survive from one piece to the next.
  Receive(run + "PASSWO" + std::string(8190, 'y') + "LAST>");
  EXPECT_TRUE(PasswordSeen);
  EXPECT_TRUE(PromptMatched);
}

// The watchers look at a pass as a whole: what they note is what they would
// note byte by byte, for a stream in one piece as in pieces of one byte.
TEST_F(DeviceTest, TheWatchersNoteAPassAsTheyWouldByteByByte) {
  struct Case {
    const char* Name;
    bool EtxReady;
    bool ReadyBefore;
    bool Prompt;
    bool PasswordWatch;
    std::string Bytes;
  };
  // Several cases depend on the order within a pass. With ETX first and EtxReady false, the ETX
  // comes too early to count although the same pass turns EtxReady on, so looking only at the
  // state after the pass would give a wrong BatchReady.
  const Case cases[] = {
      {"ETX first, not yet EtxReady", false, false, false, false,
       "\x03"
       "abc"},
      {"ETX first, EtxReady", true, false, false, false,
       "\x03"
       "abc"},
      {"ETX then CAN", true, false, false, false,
       "a\x03"
       "b\x18"
       "c"},
      {"CAN then ETX", true, true, false, false,
       "a\x18"
       "b\x03"
       "c"},
      {"only CAN", true, true, false, false, "\x18"},
      {"nothing of note", true, true, false, false, "plain text\r\n"},
      {"ESC ENQ", true, false, false, false, "x\x1B\x05y"},
      {"ENQ alone", true, false, false, false, "x\x05\x1B"},
      {"a prompt", true, false, true, false, "xx>\x03"},
      {"the password request", true, false, false, true, "\r\nPASSWORD: "},
      {"a request answered", true, false, false, true, "\r\nPASSWORD: \r\nOK\r\n\x03"},
  };
  // Everything the watchers leave behind, in one value; the defaulted comparison covers each
  // field, so a field added here is compared too.
  struct Noted {
    bool BatchReady, EtxReady, EnquirySeen, PasswordSeen, PromptMatched, Asked;
    std::uint8_t LastTwo0, LastTwo1;
    bool operator==(const Noted&) const = default;
  };
  // Device and batch state are renewed before the case's own values are set, so that the reset
  // cannot undo them and nothing from the run before is left in the device.
  auto run = [this](const Case& c, bool bytewise) {
    NewDevice();
    ResetBatchState();
    EnquirySeen = false;
    EtxReady = c.EtxReady;
    BatchReady = c.ReadyBefore;
    if (c.Prompt) Prompts[0].Assign(">");
    if (c.PasswordWatch) PasswordWatch = 2;
    if (bytewise)
      for (char ch : c.Bytes) Receive(std::string(1, ch));
    else
      Receive(c.Bytes);
    return Noted{BatchReady,         EtxReady,          EnquirySeen,
                 PasswordSeen,       PromptMatched,     device->PasswordRequest.Asked(),
                 device->LastTwo[0], device->LastTwo[1]};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Only agreement between the two ways is checked; the expected values themselves are fixed by
    // the tests above.
    EXPECT_TRUE(run(c, false) == run(c, true));
  }
}
