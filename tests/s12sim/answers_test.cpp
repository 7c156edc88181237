/*
 * Checks the answer texts: a typed command goes through ParseCommand to AnswerMmc, and the result
 * is split at CR LF. The context fixes exchange name, time and job number, so whole header lines
 * can be compared. A name that is no MMC gives no answer at all, while a known one with wrong
 * parameters gives the PARAMETER ERROR message.
 */
#include "answers.h"

#include <gtest/gtest.h>

#include <sstream>

namespace s12sim {
namespace {

AnswerContext Context() {
  AnswerContext context;
  context.ExchangeName = "TESTEX";
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 become the 2026-12 of the expected
  // headers.
  context.Time.tm_year = 126;
  context.Time.tm_mon = 11;
  context.Time.tm_mday = 22;
  context.Time.tm_hour = 9;
  context.Time.tm_min = 5;
  context.Time.tm_sec = 7;
  context.Time.tm_wday = 2;
  context.JobNumber = 42;
  return context;
}

// Cuts at each CR LF and drops the pair; a CR or LF on its own stays inside its line. Text behind
// the last pair fails the test and is not returned.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "text does not end with CR LF";
  return lines;
}

TEST(Answers, EveryMmcIsFramed) {
  for (const std::string& name : MmcNames()) {
    SCOPED_TRACE(name);
    // DISPLAY-SUBSCR needs a number here, since without one it answers PARAMETER ERROR.
    const std::optional<std::string> answer =
        AnswerMmc(ParseCommand(name + (name == "DISPLAY-SUBSCR" ? ":DN=4711;" : ";")), Context());
    ASSERT_TRUE(answer);
    const std::vector<std::string> lines = Lines(*answer);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "TESTEX             2026-12-22  09:05:07  JOB 0042");
    EXPECT_EQ(lines[2], name);
    EXPECT_EQ(lines.back(), "END OF OUTPUT");
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), 80u) << line;
      EXPECT_EQ(line.find_first_of("\x03\x18\x1b"), std::string::npos) << line;
    }
  }
}

TEST(Answers, TrunkListIsLongEnoughForPaging) {
  const std::optional<std::string> answer =
      AnswerMmc(ParseCommand("DISPLAY-TRUNK-LIST;"), Context());
  ASSERT_TRUE(answer);
  const std::vector<std::string> lines = Lines(*answer);
  EXPECT_GE(lines.size(), 300u);
  // The second part runs to 30 before the first goes up, so 010-30 is trunk 10 x 30 = 300.
  EXPECT_NE(answer->find("001-01 "), std::string::npos);
  EXPECT_NE(answer->find("010-30 "), std::string::npos);  // the 300th trunk
  EXPECT_EQ(answer->find("011-01 "), std::string::npos);
}

TEST(Answers, SubscriberNumberIsChecked) {
  struct SubscriberCase {
    const char* Line;
    bool Accepted;
  };
  // Three to eight digits pass, with cases on both sides of each limit. In the last case the
  // number is good, but the item BAD has no "=", and that refuses the whole command.
  const SubscriberCase cases[] = {
      {"DISPLAY-SUBSCR:DN=123;", true},   {"DISPLAY-SUBSCR:DN=12345678;", true},
      {"DISPLAY-SUBSCR:DN=12;", false},   {"DISPLAY-SUBSCR:DN=123456789;", false},
      {"DISPLAY-SUBSCR:DN=12A4;", false}, {"DISPLAY-SUBSCR:DN=;", false},
      {"DISPLAY-SUBSCR;", false},         {"DISPLAY-SUBSCR:DN=4711,BAD;", false},
  };
  for (const SubscriberCase& c : cases) {
    SCOPED_TRACE(c.Line);
    const std::optional<std::string> answer = AnswerMmc(ParseCommand(c.Line), Context());
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer == MessageText("PARAMETER ERROR"), !c.Accepted);
  }
}

TEST(Answers, SameSubscriberSameData) {
  const auto first = AnswerMmc(ParseCommand("DISPLAY-SUBSCR:DN=4711;"), Context());
  // Only the case differs, and ParseCommand turns it into capitals, so both calls must build the
  // same data from the number 4711.
  const auto second = AnswerMmc(ParseCommand("display-subscr:dn=4711;"), Context());
  EXPECT_EQ(first, second);
  EXPECT_NE(first->find("DN            : 4711\r\n"), std::string::npos);
}

TEST(Answers, UnknownNameIsNotAnMmc) {
  EXPECT_EQ(AnswerMmc(ParseCommand("DISPLAY-NOTHING;"), Context()), std::nullopt);
  EXPECT_EQ(AnswerMmc(ParseCommand("MM"), Context()), std::nullopt);
}

TEST(Answers, LongExchangeNameIsCutInTheHeader) {
  AnswerContext context = Context();
  context.ExchangeName = std::string(300, 'N');
  const std::vector<std::string> lines = Lines(FramedAnswer(context, "X", {}));
  // The name gets 18 columns and a blank, so the date starts in the same column as behind the
  // short TESTEX.
  EXPECT_EQ(lines[1], std::string(18, 'N') + " 2026-12-22  09:05:07  JOB 0042");
}

}  // namespace
}  // namespace s12sim
