// The sequence tables of KORVELT.ANS: the fixed columns, the field
// conversion, the lines that are skipped and the file reading.
#include "core/ans_tables.h"

#include <filesystem>
#include <string>

#include "tests/support/temp_dir_fixture.h"

namespace {

// Cells of both tables that are not zero.
int NonZeroCells(const TAnsTables& t) {
  // Next state and action count separately: a line that sets both to non-zero values adds 2, and
  // one with next state 0 adds only 1.
  int n = 0;
  for (std::size_t s = 0; s < kAnsStates; ++s)
    for (std::size_t c = 0; c < kAnsChars; ++c)
      n += (t.AnsNextState[s][c] != 0) + (t.AnsAction[s][c] != 0);
  return n;
}

std::uint8_t Next(const TAnsTables& t, int state, char ch) {
  // The columns of the table begin at kAnsFirstChar, not at code 0. Nothing checks the index here,
  // so state and ch must address an existing cell.
  return t.AnsNextState[state][static_cast<std::uint8_t>(ch) - kAnsFirstChar];
}
std::uint8_t Action(const TAnsTables& t, int state, char ch) {
  return t.AnsAction[state][static_cast<std::uint8_t>(ch) - kAnsFirstChar];
}

TEST(AnsFieldValue, KeepsTheLowByteAndGivesZeroForNonNumbers) {
  // 300 is 256 + 44 and leaves 44, and -1 leaves 255. Blanks before a number are skipped, but one
  // after it makes the whole field 0, as does a "$" without digits.
  const std::pair<const char*, int> cases[] = {
      {"   1", 1}, {"  255", 255}, {"$FF", 255}, {" $1B", 27}, {"300", 44}, {"-1", 255},
      {"1   ", 0}, {"  x1", 0},    {"12ab", 0},  {"", 0},      {"    ", 0}, {"$", 0},
  };
  for (const auto& [field, value] : cases)
    EXPECT_EQ(AnsFieldValue(field), value) << '"' << field << '"';
}

// One input line and the single cell it must set; state is the row where the value is expected,
// even when the state field of the line does not convert.
struct LineCase {
  const char* line;
  int state;
  char ch;
  int next;
  int action;
};

TEST(ApplyAnsLine, SetsTheCellOfTheCharacterAndStateFromTheColumns) {
  // Counted from 1, the character is in column 1, the state in columns 3 to 6 and the next state
  // in 7 to 10, while the action ends with column 15. In "B  $03 300 $1FF" these give state 3,
  // next state 300 - 256 = 44 and action 255, the low byte of $1FF.
  const LineCase cases[] = {
      {"[    0   1  255", 0, '[', 1, 255},  // "[" after ESC continues in state 1
      {"[    01     255", 0, '[', 0, 255},  // next state "1   ": trailing blanks
      {"m    1   0  109", 1, 'm', 0, 109},
      {"A    5  $2  $FF", 5, 'A', 2, 255},
      {"B  $03 300 $1FF", 3, 'B', 44, 255},  // fields run by column, not by blank
      {"B $03    1    2", 0, 'B', 1, 2},     // state "$03 ": trailing blank
      {"C    2   x  12a", 2, 'C', 0, 0},
      {"D    2   3", 2, 'D', 3, 0},  // no action column
      {"E    2  4", 2, 'E', 4, 0},   // next state cut short
      {"F    2", 2, 'F', 0, 0},
      {"G", 0, 'G', 0, 0},
      {"!    0   1    2", 0, '!', 1, 2},        // the lowest character
      {"\x7F    4   5    6", 4, '\x7F', 5, 6},  // and the highest
      {"H?   0   1    2", 0, 'H', 1, 2},        // column 2 is ignored
      {"I    0   1    2 and a remark", 0, 'I', 1, 2},
  };
  for (const auto& c : cases) {
    // A new table for each case, so that a cell set by an earlier line cannot hide a miss or spoil
    // the count.
    TAnsTables t;
    ApplyAnsLine(t, c.line);
    EXPECT_EQ(Next(t, c.state, c.ch), c.next) << c.line;
    EXPECT_EQ(Action(t, c.state, c.ch), c.action) << c.line;
    // The count proves that no other cell was touched. A cell whose expected value is 0 adds
    // nothing, hence the two comparisons.
    EXPECT_EQ(NonZeroCells(t), (c.next != 0) + (c.action != 0)) << c.line;
  }
}

TEST(ApplyAnsLine, LinesThatAddressNoCellTouchNothing) {
  // The state is cut to its low byte before its range is checked: 262 becomes 6 and -1 becomes
  // 255, both above the last state, 5. The characters tried lie just outside the table (1Fh, 80h)
  // and at the top of the byte range.
  const std::string lines[] = {
      "",
      " [   0   1  255",  // a comment, however it continues
      "[    6   1  255",  // state above 5
      "[  262   1  255",  // low byte 6
      "[   -1   1  255",  // low byte 255
      "\x1F    0   1  255",
      std::string("\x80    0   1  255"),
      std::string("\xFF    0   1  255"),
  };
  for (const auto& line : lines) {
    TAnsTables t;
    ApplyAnsLine(t, line);
    EXPECT_EQ(NonZeroCells(t), 0) << line;
  }
}

TEST(ApplyAnsLine, ALaterLineForTheSameCellOverwrites) {
  TAnsTables t;
  ApplyAnsLine(t, "[    0   1  255");
  ApplyAnsLine(t, "[    1   2    3");
  // The next state 0 must be stored like any other value: if zeros were skipped, the 1 of the
  // first line would remain. The line for state 1 between them shows that only the same state is
  // overwritten.
  ApplyAnsLine(t, "[    0   0   72");
  EXPECT_EQ(Next(t, 0, '['), 0);
  EXPECT_EQ(Action(t, 0, '['), 72);
  EXPECT_EQ(Next(t, 1, '['), 2);
  EXPECT_EQ(Action(t, 1, '['), 3);
}

using AnsFileTest = TempDirTest;

TEST_F(AnsFileTest, ReadsEveryLineOfTheFileWithCrLfOrLf) {
  WriteText(kAnsFileName,
            " Escape sequences: character, state, next state, action\r\n"
            "\r\n"
            "[    0   1  255\r\n"
            "A    1   0   65\n"
            "B    1   0   66");  // the last line without line end
  TAnsTables t;
  LoadAnsTables(t);
  EXPECT_EQ(Next(t, 0, '['), 1);
  EXPECT_EQ(Action(t, 0, '['), 255);
  EXPECT_EQ(Action(t, 1, 'A'), 65);
  EXPECT_EQ(Action(t, 1, 'B'), 66);
  // "[" fills two cells, A and B one each because their next state is 0; the remark and the empty
  // line add none.
  EXPECT_EQ(NonZeroCells(t), 4);
}

TEST_F(AnsFileTest, ACrLfLineEndIsNotPartOfAShortField) {
  // The line for E stops one column before the end of its next state field. A CR left on it would
  // land in that field, and "4" followed by CR would convert to 0.
  WriteText(kAnsFileName, "D    2   3\r\nE    2  4\r\n");
  TAnsTables t;
  LoadAnsTables(t);
  EXPECT_EQ(Next(t, 2, 'D'), 3);
  EXPECT_EQ(Next(t, 2, 'E'), 4);
}

TEST_F(AnsFileTest, VeryLongLinesAreReadByTheirFirstColumns) {
  // The filler starts in column 16, right after the action. The line for A shows that reading goes
  // on at the real line end.
  WriteText(kAnsFileName, "[    0   1  255" + std::string(100000, '~') + "\r\nA    1   0   65\r\n");
  TAnsTables t;
  LoadAnsTables(t);
  EXPECT_EQ(Action(t, 0, '['), 255);
  EXPECT_EQ(Action(t, 1, 'A'), 65);
  EXPECT_EQ(NonZeroCells(t), 3);
}

TEST_F(AnsFileTest, AMissingOrUnreadableFileLeavesBothTablesZero) {
  TAnsTables t;
  // The cell is set first so that the check sees the tables being cleared, not merely left empty.
  ApplyAnsLine(t, "[    0   1  255");
  LoadAnsTables(t);
  EXPECT_EQ(NonZeroCells(t), 0);

  // A directory of that name exists but cannot be read as a file, which covers the failure after
  // the name has been found.
  std::filesystem::create_directory(kAnsFileName);
  ApplyAnsLine(t, "[    0   1  255");
  LoadAnsTables(t);
  EXPECT_EQ(NonZeroCells(t), 0);
}

TEST_F(AnsFileTest, LoadingClearsWhatAnEarlierLoadSet) {
  WriteText(kAnsFileName, "[    0   1  255\r\n");
  TAnsTables t;
  LoadAnsTables(t);
  // The new file does not mention "[", so its 255 would survive if loading only added to the
  // tables.
  WriteText(kAnsFileName, "A    1   0   65\r\n");
  LoadAnsTables(t);
  EXPECT_EQ(Action(t, 0, '['), 0);
  EXPECT_EQ(Action(t, 1, 'A'), 65);
}

}  // namespace
