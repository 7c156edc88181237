#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "logging/log_reader.h"
#include "terminal/line_marks.h"
#include "tests/logging/log_fixture.h"
#include "tests/terminal/device_fixture.h"

using Lines = std::vector<std::string>;

namespace {

std::string Letters(std::size_t count, std::size_t from = 0) {
  std::string s;
  for (std::size_t i = 0; i < count; ++i) s.push_back(static_cast<char>('A' + (from + i) % 26));
  return s;
}

}  // namespace

struct BreakCase {
  std::uint8_t columns;
  std::size_t bytes;
  std::vector<std::size_t> logged;  // lengths of the completed lines
  std::size_t current;
};

class LineBreakTest : public DeviceTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(LineBreakTest, LongLinesAreBrokenInTheLogAndTheBuffer) {
  const BreakCase& c = GetParam();
  Config.TermColumns = c.columns;
  std::string text = Letters(c.bytes);
  Receive(text);

  Lines expected;
  std::size_t at = 0;
  for (std::size_t length : c.logged) {
    expected.push_back(text.substr(at, length));
    at += length;
  }
  EXPECT_EQ(LoggedLines(), expected);
  EXPECT_EQ(device->CurLine, text.substr(at));
  EXPECT_EQ(device->CurLine.size(), c.current);
  expected.push_back(text.substr(at));
  EXPECT_EQ(HeldLines(), expected);
  EXPECT_EQ(device->Limit.y, static_cast<int>(expected.size()));
  EXPECT_EQ(device->Limit.x, 161);
}

INSTANTIATE_TEST_SUITE_P(Widths, LineBreakTest,
                         ::testing::Values(BreakCase{80, 200, {80, 80}, 40},
                                           // A full line is broken only when the next byte comes.
                                           BreakCase{80, 80, {}, 80}, BreakCase{80, 81, {80}, 1},
                                           BreakCase{132, 300, {132, 132}, 36},
                                           BreakCase{160, 400, {160, 160}, 80},
                                           // CurLine's own limit is never reached before the break.
                                           BreakCase{255, 600, {255, 255}, 90},
                                           // A damaged configuration's width 0 breaks as the
                                           // default instead of breaking forever.
                                           BreakCase{0, 200, {80, 80}, 40}),
                         [](const ::testing::TestParamInfo<BreakCase>& c) {
                           return "Columns" + std::to_string(c.param.columns) + "Bytes" +
                                  std::to_string(c.param.bytes);
                         });

TEST_F(DeviceTest, TheBreakIsKeptAcrossPassesAndBeforeALineFeed) {
  Receive(Letters(50));
  Receive(Letters(50, 50));
  EXPECT_EQ(LoggedLines(), Lines{Letters(80)});
  EXPECT_EQ(device->CurLine, Letters(20, 80));

  // 80 characters and a line feed give the broken line and an empty one.
  NewDevice();
  Receive(Letters(80) + "\n");
  EXPECT_EQ(HeldLines(), (Lines{Letters(80), "", ""}));
}

TEST_F(DeviceTest, ANarrowerWidthBreaksTheLongerCurrentLine) {
  Config.TermColumns = 160;
  Receive(Letters(100));
  Config.TermColumns = 80;
  Receive(Letters(200, 100));
  EXPECT_EQ(LoggedLines(), (Lines{Letters(100), Letters(80, 100), Letters(80, 180)}));
  EXPECT_EQ(device->CurLine, Letters(40, 260));
}

struct FilterCase {
  const char* name;
  bool filterOn;
  std::vector<std::string> passes;
  Lines logged;
  std::string current;
};

class FilterTest : public DeviceTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FilterTest, SequencesAndControlBytesFollowTheFilter) {
  const FilterCase& c = GetParam();
  FilterOn = c.filterOn;
  for (const std::string& pass : c.passes) Receive(pass);
  EXPECT_EQ(LoggedLines(), c.logged);
  EXPECT_EQ(device->CurLine, c.current);
  Lines held = c.logged;
  held.push_back(c.current);
  EXPECT_EQ(HeldLines(), held);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FilterTest,
    ::testing::Values(
        FilterCase{"ClearScreenRemoved", true, {"\x1B[2JA\r\n"}, {"A"}, ""},
        FilterCase{"EverythingKept", false, {"\x1B[2JA\r\n"}, {"\x1B[2JA\r"}, ""},
        FilterCase{"SequenceSplitAcrossPasses", true, {"X\x1B[", "1;2", "HY\n"}, {"XY"}, ""},
        FilterCase{"CsiRemoved",
                   true,
                   {"\x9B"
                    "2JZ"},
                   {},
                   "Z"},
        FilterCase{
            "ControlBytesDropped", true, {std::string("a\x00\x01\x07\tb\x1A\x1F", 8)}, {}, "ab"},
        FilterCase{"HighBytesKept", true, {"\xB3\xC4\xFF"}, {}, "\xB3\xC4\xFF"},
        // The line feed still ends the line; the sequence goes on and
        // takes the "n" (a status request) as its end.
        FilterCase{
            "LineFeedInsideABrokenSequence", true, {"A\x1B[1\r\nnext\r\n"}, {"A", "ext"}, ""},
        // The coordinates of a direct cursor address are part of it, also
        // in passes of their own; a control among them stays a control.
        FilterCase{"DirectAddressCoordinatesRemoved",
                   true,
                   {"on\x1BY", " ", "\t ", " line\r\n"},
                   {"on line"},
                   ""},
        FilterCase{"EscGivesTheAddressUp", true, {"\x1BY!\x1B[1mnext"}, {}, "next"},
        FilterCase{"EnquiryEndsItsSequence",
                   true,
                   {"\x1B\x05", "\r\nANSWERBACK\r\n"},
                   {"", "ANSWERBACK"},
                   ""}),
    CaseName());

TEST_F(DeviceTest, TheBreakInsideAnUnfinishedSequenceStillBreaks) {
  // The filter was off while a sequence began; once it is on again the full
  // line is broken although the parser is still inside the sequence.
  Receive("\x1B[");
  FilterOn = false;
  Receive(Letters(80));
  FilterOn = true;
  Receive("1");
  EXPECT_EQ(LoggedLines(), Lines{Letters(80)});
}

struct BackspaceCase {
  const char* name;
  std::string bytes;
  Lines held;
  std::string current;
};

class BackspaceTest : public DeviceTest, public ::testing::WithParamInterface<BackspaceCase> {};

TEST_P(BackspaceTest, BackspaceStepsBackWithinTheLastLineOnly) {
  const BackspaceCase& c = GetParam();
  Receive(c.bytes);
  EXPECT_EQ(HeldLines(), c.held);
  EXPECT_EQ(device->CurLine, c.current);
  EXPECT_EQ(device->QueBack, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackspaceTest,
    ::testing::Values(BackspaceCase{"OverwritesTheCharacter", "AB\bC", {"AC"}, "AB\bC"},
                      BackspaceCase{"NeverCrossesALineFeed", "A\n\b\bB", {"A", "B"}, "\b\bB"},
                      BackspaceCase{"NothingToEraseAtTheStart", "\b\bX", {"X"}, "\b\bX"},
                      BackspaceCase{"ErasesDownToTheLineStart", "AB\b\b\bC", {"C"}, "AB\b\b\bC"}),
    CaseName());

TEST_F(DeviceTest, BackspaceIsKeptAsReceivedWithTheFilterOff) {
  FilterOn = false;
  Receive("AB\bC\n");
  EXPECT_EQ(LoggedLines(), Lines{"AB\bC"});
  EXPECT_EQ(HeldLines(), (Lines{"AC", ""}));
}

TEST_F(DeviceTest, AFullBufferDropsWholeOldestLines) {
  // 1000 numbered lines of 80 bytes with their line feed: 80000 bytes.
  auto line = [](int n) {
    std::string s = "LINE " + std::to_string(n);
    return s + std::string(79 - s.size(), '.');
  };
  std::string all;
  for (int n = 0; n < 1000; ++n) all += line(n) + "\n";
  for (std::size_t at = 0; at < all.size(); at += 8000) Receive(all.substr(at, 8000));

  Lines held = HeldLines();
  ASSERT_EQ(held.back(), "");
  held.pop_back();
  ASSERT_FALSE(held.empty());
  const int first = 1000 - static_cast<int>(held.size());
  for (std::size_t i = 0; i < held.size(); ++i)
    ASSERT_EQ(held[i], line(first + static_cast<int>(i))) << "held line " << i;
  // The oldest lines went only as far as needed for the room.
  EXPECT_EQ(held.size(), static_cast<std::size_t>((TTermDevice::kBufSize - 1) / 80));
  EXPECT_EQ(device->Limit.y, static_cast<int>(held.size()) + 1);
  EXPECT_EQ(device->Delta.y, device->Limit.y - kRows);
  EXPECT_EQ(device->Cursor.x, 0);
  EXPECT_EQ(device->Cursor.y, kRows - 1);
  EXPECT_EQ(LoggedLines().size(), 1000u);
}

TEST_F(DeviceTest, ARunLongerThanTheBufferKeepsItsNewestLines) {
  std::string all;
  for (int n = 0; n < 2000; ++n) all += std::to_string(n) + "\n";
  Receive(std::string(70000, 'x'));  // broken into lines of 80
  Receive(all);
  Lines held = HeldLines();
  EXPECT_EQ(held[held.size() - 2], "1999");
  EXPECT_EQ(device->Limit.y, static_cast<int>(held.size()));
  EXPECT_TRUE(device->CurLine.empty());
  EXPECT_EQ(device->Draws, 2);
}

TEST_F(DeviceTest, OnePassScrollsToTheEndAndDrawsOnce) {
  Receive("first\nsecond\nthird");
  EXPECT_EQ(device->Draws, 1);
  EXPECT_EQ(device->Cursor.x, 5);
  EXPECT_EQ(device->Cursor.y, 2);
  EXPECT_EQ(Row(1).substr(0, 6), "second");

  std::string many;
  for (int n = 0; n < 25; ++n) many += "row " + std::to_string(n) + "\n";
  Receive(many + "ab");
  EXPECT_EQ(device->Draws, 2);
  EXPECT_EQ(device->Limit.y, 28);
  EXPECT_EQ(device->Delta.y, 28 - kRows);
  EXPECT_EQ(device->Cursor.x, 2);
  EXPECT_EQ(device->Cursor.y, kRows - 1);
  EXPECT_EQ(Row(kRows - 2).substr(0, 6), "row 24");

  Receive("");
  EXPECT_EQ(device->Draws, 2);
}

TEST_F(DeviceTest, TheLogIsOptional) {
  Config.LogMode = kLogModeOff;
  NewDevice();
  Receive("quiet\n");
  EXPECT_TRUE(LoggedLines().empty());
  EXPECT_EQ(HeldLines(), (Lines{"quiet", ""}));
}

TEST_F(DeviceTest, AddLineAppendsWithoutDrawingAndShowEndDrawsOnce) {
  const std::string longest(255, 'L');
  device->AddLine("one");
  device->AddLine(longest);
  device->AddLine(std::string(300, 'M'));  // cut to the 255 a line holds
  EXPECT_EQ(device->Draws, 0);
  // Each line keeps its line feed, the longest one too.
  EXPECT_EQ(HeldLines(), (Lines{"one", longest, std::string(255, 'M'), ""}));
  EXPECT_EQ(device->Limit.y, 4);

  device->ShowEnd();
  EXPECT_EQ(device->Draws, 1);
  EXPECT_EQ(device->Cursor.x, 0);
  EXPECT_EQ(device->Cursor.y, 3);
  EXPECT_TRUE(LoggedLines().empty());
}

// A line mark ends a line the exchange had begun, and goes to the
// scroll-back and the log as a line of its own; the watchers never see it.
TEST_F(DeviceTest, AnOwnLineEndsTheCurrentLineAndIsLoggedAndHeld) {
  Receive("before\nPROMPT<");
  const std::string mark = LineDownMark(platform::TimeOfDay{2, 31, 5, 0});
  EXPECT_EQ(mark, "\x10 KORVELT LINE DOWN 02:31:05");
  device->AddOwnLine(mark);
  Receive("after\n");
  EXPECT_EQ(LoggedLines(), (Lines{"before", "PROMPT<", mark, "after"}));
  EXPECT_EQ(HeldLines(), (Lines{"before", "PROMPT<", mark, "after", ""}));
  device->AddOwnLine(mark);
  EXPECT_EQ(HeldLines(), (Lines{"before", "PROMPT<", mark, "after", mark, ""})) << "no empty line";
  Receive(mark + "\n");
  EXPECT_NE(LoggedLines().back(), mark) << "a received mark loses its control byte";
}

TEST(LineMarks, TheBackMarkGivesTheTimeAndTheGap) {
  struct Case {
    std::int64_t GapMillis;
    const char* Text;
  };
  const Case cases[] = {{0, "0:00:00"}, {42999, "0:00:42"}, {3723000, "1:02:03"}, {-5, "0:00:00"}};
  for (const Case& c : cases)
    EXPECT_EQ(LineBackMark(platform::TimeOfDay{23, 59, 59, 99}, c.GapMillis),
              std::string("\x10 KORVELT LINE BACK 23:59:59 after ") + c.Text);
}

TEST_F(DeviceTest, AddLineMakesRoomByDroppingOldestLines) {
  for (int n = 0; n < 300; ++n) device->AddLine(std::string(254, static_cast<char>('a' + n % 26)));
  Lines held = HeldLines();
  EXPECT_EQ(held.size(), static_cast<std::size_t>((TTermDevice::kBufSize - 1) / 255 + 1));
  EXPECT_EQ(held[held.size() - 2], std::string(254, static_cast<char>('a' + 299 % 26)));
  EXPECT_EQ(device->Limit.y, static_cast<int>(held.size()));
}

// Under DeferShow every byte is watched, cut into lines and logged at once;
// only the scroll range, the cursor and the redraw wait for ShowPending.
TEST_F(DeviceTest, UnderDeferShowOnlyTheShowingWaits) {
  device->DeferShow = true;
  Receive("ONE\r\nTWO\r\n");
  Receive("THREE\r\n\x1B\x05");
  EXPECT_EQ(LoggedLines(), (Lines{"ONE", "TWO", "THREE"}));
  EXPECT_TRUE(EnquirySeen);
  EXPECT_EQ(HeldLines(), (Lines{"ONE", "TWO", "THREE", ""}));
  EXPECT_EQ(device->Draws, 0);
  EXPECT_EQ(device->Limit.y, 1);

  EXPECT_TRUE(device->ShowPending());
  EXPECT_EQ(device->Draws, 1);
  EXPECT_EQ(device->Limit.y, 4);
  EXPECT_EQ(device->Cursor, (TPoint{0, 3}));
  EXPECT_FALSE(device->ShowPending());
  EXPECT_EQ(device->Draws, 1);
}

// The start-up reload reads only the end of the log; the scroll-back must
// hold the same lines as after handing it every line of the file.
TEST_F(DeviceTest, ReloadingTheLogsTailHoldsWhatAFullReplayHolds) {
  struct Case {
    const char* name;
    std::string text;
  };
  auto repeated = [](std::size_t times, const std::string& piece) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece + std::to_string(i) + "\r\n";
    return text;
  };
  const Case cases[] = {
      {"empty", ""},
      {"smaller than the scroll-back", repeated(100, "LINE ")},
      {"many short lines", repeated(40000, "SHORT ")},
      {"long lines cut to 255", repeated(2000, std::string(700, 'W'))},
      {"lines of 255 and 256 with a carriage return",
       repeated(300, std::string(254, 'X')) + repeated(300, std::string(253, 'Y'))},
      {"empty lines and bare line feeds",
       std::string(70000, '\n') + repeated(10, "END ") + std::string(30000, '\n')},
      {"carriage returns only", std::string(200000, '\r') + "\n" + repeated(5, "Z")},
      {"a last line without a line feed", repeated(30000, "PART ") + "NO FEED AT THE END"},
      {"one line larger than a block", std::string(200000, 'G') + "\n" + repeated(3, "AFTER ")},
      {"blocks of mixed lengths", repeated(3000, std::string(20, 'a')) +
                                      repeated(3000, std::string(300, 'b')) + repeated(9000, "c")},
  };
  const std::string path = DirFile("OLD.LOG");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
    TTermDevice full(TRect(0, 0, 80, kRows), nullptr, nullptr, clock, waiter);
    ASSERT_TRUE(ReadLogLines(path, [&full](const std::string& line) { full.AddLine(line); }));
    NewDevice();
    std::size_t handed = 0;
    ASSERT_TRUE(ReadLogTail(path, TTermDevice::kBufSize, [&](const std::string& line) {
      ++handed;
      device->AddLine(line);
    }));
    // The full replay's held lines, read as HeldLines reads the fixture's device.
    Lines expected(1);
    for (int pos = full.QueBack; pos != full.QueFront; full.BufInc(pos)) {
      char ch = full.Buffer[static_cast<std::size_t>(pos)];
      if (ch == '\n')
        expected.emplace_back();
      else
        expected.back().push_back(ch);
    }
    EXPECT_EQ(HeldLines(), expected);
    EXPECT_EQ(device->Limit.y, full.Limit.y);
    // Only the end was read: never many more lines than the scroll-back holds.
    EXPECT_LE(handed, expected.size() + TTermDevice::kBufSize / 255 + 1);
  }
}

struct SaverCase {
  std::uint8_t before, after;
};

class SaverActivityTest : public DeviceTest, public ::testing::WithParamInterface<SaverCase> {};

TEST_P(SaverActivityTest, ReceivedDataIsActivity) {
  SaverState = GetParam().before;
  Receive("");
  EXPECT_EQ(SaverState, GetParam().before) << "no bytes, no activity";
  Receive("x");
  EXPECT_EQ(SaverState, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(States, SaverActivityTest,
                         ::testing::Values(SaverCase{0, 0}, SaverCase{1, 0}, SaverCase{2, 0},
                                           SaverCase{3, 4}, SaverCase{4, 4}),
                         [](const ::testing::TestParamInfo<SaverCase>& c) {
                           return "From" + std::to_string(c.param.before) + "To" +
                                  std::to_string(c.param.after);
                         });

TEST_F(DeviceTest, ReceiveTakesTheRunFromThePortsRing) {
  // Stands in for the receiver thread, which stores into the port's ring.
  auto& portRing = const_cast<serial::RxRing&>(device->Port.Ring());
  const std::string first = "head\n", second = "tail\n";
  portRing.Put(reinterpret_cast<const std::uint8_t*>(first.data()), first.size());
  device->Receive();
  portRing.Put(reinterpret_cast<const std::uint8_t*>(second.data()), second.size());
  device->Receive();
  device->Receive();
  EXPECT_EQ(LoggedLines(), (Lines{"head", "tail"}));
  EXPECT_EQ(device->Draws, 2);
}

// The lines a pass completes are in the log file before the pass draws
// anything: a crash after the pass loses none that was shown.
TEST_F(DeviceTest, APassesLinesAreInTheLogBeforeItDraws) {
  struct LogAtDraw : TTermDevice {
    using TTermDevice::TTermDevice;
    void Draw() override {
      if (OnDraw) OnDraw();
      TTermDevice::Draw();
    }
    std::function<void()> OnDraw;
  };
  devOwner.Remove(device);
  auto* logging = new LogAtDraw(TRect(0, 0, 80, kRows), nullptr, nullptr, clock, waiter);
  devOwner.Insert(logging);
  std::vector<std::size_t> loggedAtDraw;
  logging->OnDraw = [&] { loggedAtDraw.push_back(LoggedLines().size()); };
  std::string pass;
  for (int n = 0; n < 500; ++n) pass += "LINE " + std::to_string(n) + "\r\n";
  logging->ReceiveBytes(reinterpret_cast<const std::uint8_t*>(pass.data()), pass.size());
  ASSERT_FALSE(loggedAtDraw.empty());
  EXPECT_EQ(loggedAtDraw.front(), 500u);
  devOwner.Remove(logging);
  delete logging;
  devOwner.Insert(device);
}

// While a child program has the terminal: every byte is logged and held,
// the saver hears of it, and nothing is drawn until ShowEnd.
TEST_F(DeviceTest, ReceiveQuietlyLogsAndHoldsWithoutDrawing) {
  auto& portRing = const_cast<serial::RxRing&>(device->Port.Ring());
  EXPECT_FALSE(device->ReceiveQuietly());
  const std::string away = "away one\naway two\n";
  portRing.Put(reinterpret_cast<const std::uint8_t*>(away.data()), away.size());
  SaverState = 2;
  EXPECT_TRUE(device->ReceiveQuietly());
  EXPECT_EQ(LoggedLines(), (Lines{"away one", "away two"}));
  EXPECT_EQ(HeldLines(), (Lines{"away one", "away two", ""}));
  EXPECT_EQ(device->Limit.y, 3);
  EXPECT_EQ(device->Draws, 0);
  EXPECT_EQ(SaverState, 0);
  device->ShowEnd();
  EXPECT_EQ(device->Draws, 1);
  EXPECT_EQ(Row(1).substr(0, 8), "away two");
}

TEST_F(DeviceTest, ReceiveTakesBytesThatWrapAtTheEndOfTheRingInOnePass) {
  auto& portRing = const_cast<serial::RxRing&>(device->Port.Ring());
  auto put = [&](const std::string& bytes) {
    portRing.Put(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  };
  // 100 lines of 80 bytes bring the ring's head 192 bytes short of its end.
  std::string filler;
  for (int i = 0; i < 100; ++i) filler += std::string(79, 'a') + "\n";
  put(filler);
  device->Receive();
  ASSERT_EQ(device->Draws, 1);
  // 400 bytes: 192 at the end of the ring, the rest from its start; the line
  // across the seam must come out whole.
  Lines wrapped;
  std::string wrapping;
  for (int i = 0; i < 10; ++i) {
    wrapped.push_back("line " + std::to_string(i) + std::string(33, 'w'));
    wrapping += wrapped.back() + "\n";
  }
  ASSERT_EQ(filler.size() + wrapping.size(), serial::RxRing::kSize + 208);
  put(wrapping);
  device->Receive();
  Lines logged = LoggedLines();
  ASSERT_EQ(logged.size(), 110U);
  EXPECT_EQ(Lines(logged.begin() + 100, logged.end()), wrapped);
  EXPECT_EQ(device->Draws, 2) << "both runs in one pass, drawn once";
  device->Receive();
  EXPECT_EQ(device->Draws, 2) << "nothing left for the next pass";
}

TEST_F(DeviceTest, OpenPortUsesTheCharDelayAndReportsAFailure) {
  ScopedEnv com1("KORVELT_COM1", "/nonexistent/korvelt-tty");
  ScopedEnv com2("KORVELT_COM2", "/nonexistent/korvelt-tty");
  CharDelay = 23;
  serial::TComOpenResult result = device->OpenPort(0xFF90);
  EXPECT_FALSE(result.Ok);
  EXPECT_FALSE(result.Error.empty());
  EXPECT_EQ(device->Port.CharDelay(), 23);
}

TEST_F(DeviceTest, ConstructionStartsTheWatchersAndTheLog) {
  for (std::uint8_t pos : device->PromptPos) EXPECT_EQ(pos, 1);
  EXPECT_EQ(device->LastTwo[0], 0);
  EXPECT_EQ(device->LastTwo[1], 0);
  ASSERT_NE(device->Log, nullptr);
  EXPECT_TRUE(device->Log->LogOpen());
  ASSERT_NE(device->Parser, nullptr);
  EXPECT_EQ(device->BufSize, 65000);
}

namespace {

// An editor that saves over the running log replaces the file between two
// passes; the next pass's lines go to the file under the log's name.
TEST_F(DeviceTest, LinesAfterTheLogWasSavedOverGoToTheNewFile) {
  Receive("ONE\r\n");
  WriteText(DirFile("saved.tmp"), "EDITED\r\n");
  std::filesystem::rename(DirFile("saved.tmp"), DirFile("SESSION.LOG"));
  Receive("TWO\r\n");
  EXPECT_EQ(LoggedLines(), (Lines{"EDITED", "TWO"}));
}

}  // namespace
