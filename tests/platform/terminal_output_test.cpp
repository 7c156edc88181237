#include "platform/terminal_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

TEST(TerminalLook, PcAttributesInTheColoursTheTerminalHas) {
  struct Case {
    int Colors;
    std::uint8_t Attr;
    TerminalLook Look;
  };
  const Case cases[] = {
      {256, 0x07, {7, 0, false, false}},   // light grey on black
      {256, 0x1E, {11, 4, false, false}},  // yellow on blue
      {256, 0x4F, {15, 1, false, false}},  // white on red
      {256, 0x30, {0, 6, false, false}},   // black on cyan
      {256, 0x25, {5, 2, false, false}},   // magenta on green
      {16, 0x68, {8, 3, false, false}},    // dark grey on brown
      {16, 0x8F, {15, 8, false, false}},   // bit 7: dark grey background
      {16, 0xF1, {4, 15, false, false}},   // blue on white
      {8, 0x07, {7, 0, false, false}},
      {8, 0x0F, {7, 0, true, false}},  // bright foreground: bold
      {8, 0x9E, {3, 4, true, false}},  // bit 7 ignored
      {8, 0x77, {7, 7, false, false}},
      {0, 0x07, {-1, -1, false, false}},
      {0, 0x0F, {-1, -1, true, false}},
      {0, 0x70, {-1, -1, false, true}},  // a background: reverse video
      {0, 0x78, {-1, -1, true, true}},
      {0, 0x01, {-1, -1, false, false, true}},  // blue on black: underlined
      {0, 0x09, {-1, -1, true, false, true}},
      {0, 0x71, {-1, -1, false, true}},   // a background wins over underline
      {0, 0x08, {-1, -1, false, false}},  // dark grey (a shadow) is not bright
      {2, 0x80, {-1, -1, false, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LookOf(c.Attr, c.Colors), c.Look)
        << c.Colors << " colours, attribute " << std::hex << int{c.Attr};
  }
}

TEST(TerminalSequence, PaddingIsDroppedAndAnythingElseKept) {
  struct Case {
    const char* Sequence;
    const char* Expected;
  };
  const Case cases[] = {
      {"\033[1m$<2>", "\033[1m"},
      {"\033[?5h$<100/>\033[?5l", "\033[?5h\033[?5l"},
      {"$<5*>\033[H$<1.5>", "\033[H"},
      {"a$b$<>c$<x>d$<5", "a$b$<>c$<x>d$<5"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithoutPadding(c.Sequence), c.Expected) << c.Sequence;
}

// Sequences that show what they stand for.
TerminalCodes ReadableCodes(int colors, bool cornerScrolls = false) {
  TerminalCodes codes;
  codes.Colors = colors;
  codes.Reset = "<0>";
  codes.DefaultColors = "<op>";
  codes.Bold = "<b>";
  codes.Reverse = "<r>";
  codes.Underline = "<u>";
  codes.Foreground = [](int color) { return "<f" + std::to_string(color) + ">"; };
  codes.Background = [](int color) { return "<k" + std::to_string(color) + ">"; };
  codes.Address = [](int row, int col) {
    return "<" + std::to_string(row) + "," + std::to_string(col) + ">";
  };
  codes.CornerScrolls = cornerScrolls;
  return codes;
}

class TerminalOutputTest : public ::testing::Test {
 protected:
  // A 4 x 2 screen, sent once: the cursor is past the last column, attribute 07h set.
  void Start(int colors, bool cornerScrolls = false) {
    output.emplace(ReadableCodes(colors, cornerScrolls));
    cells.Resize(4, 2);
    Send();
  }
  void Write(int row, int col, const char* text, std::uint8_t attr = 0x07) {
    std::vector<Cell> line;
    for (const char* p = text; *p; ++p)
      line.push_back(MakeCell(static_cast<std::uint8_t>(*p), attr));
    cells.Write(row, col, line.data(), static_cast<int>(line.size()));
  }
  std::string Send() {
    std::string out;
    output->Send(cells, cells.TakeChanges(), out);
    return out;
  }
  std::optional<TerminalOutput> output;
  CellDiff cells;
};

TEST_F(TerminalOutputTest, EveryRowIsAddressedAndTheAttributeSetOnce) {
  output.emplace(ReadableCodes(16));
  cells.Resize(4, 2);
  EXPECT_EQ(Send(), "<0,0><0><f7><k0>    <1,0>    ");
}

TEST_F(TerminalOutputTest, AddressOnlyWhereARunDoesNotContinueTheLastOne) {
  Start(16);
  Write(0, 0, "ab");
  EXPECT_EQ(Send(), "<0,0>ab");
  Write(0, 2, "c");  // goes on where the cursor stands, one flush later
  EXPECT_EQ(Send(), "c");
  Write(0, 3, "d");  // the last column: the next row is addressed
  Write(1, 0, "e");
  EXPECT_EQ(Send(), "d<1,0>e");
  Write(1, 2, "f");
  EXPECT_EQ(Send(), "<1,2>f");
}

TEST_F(TerminalOutputTest, GlyphsGoOutAsUtf8) {
  Start(16);
  Write(0, 0, "\xB0\xC4\x01");
  Cell nul = MakeCell(0x00, 0x07);
  cells.Write(1, 0, &nul, 1);
  EXPECT_EQ(Send(), "<0,0>\u2591\u2500\u263A<1,0> ");
}

TEST_F(TerminalOutputTest, OnlyWhatDiffersFromTheLastLookIsSent) {
  struct Case {
    int Colors;
    std::uint8_t First, Second;
    const char* Expected;  // the bytes for "ab" with these attributes
  };
  const Case cases[] = {
      {16, 0x1E, 0x1F, "<f11><k4>a<f15>b"},  // then the foreground only
      {16, 0x1F, 0x9F, "<f15><k4>a<k12>b"},  // then the background only
      {16, 0x07, 0x07, "ab"},
      {8, 0x07, 0x0F, "a<b>b"},             // bold added without a reset
      {8, 0x0F, 0x17, "<b>a<0><f7><k4>b"},  // bold off: reset, then both colours
      {8, 0x07, 0x87, "ab"},                // the same look
      {0, 0x07, 0x01, "a<u>b"},
      {0, 0x01, 0x07, "<u>a<0>b"},  // underline off: reset
      {0, 0x07, 0x7F, "a<b><r>b"},
      {0, 0x70, 0x0F, "<r>a<0><b>b"},
  };
  for (const Case& c : cases) {
    Start(c.Colors);
    Write(0, 0, "a", c.First);
    Write(0, 1, "b", c.Second);
    // The attribute left by the start is 07h.
    std::string expected = std::string("<0,0>") + c.Expected;
    EXPECT_EQ(Send(), expected) << c.Colors << " colours, " << std::hex << int{c.First} << " then "
                                << int{c.Second};
  }
}

TEST_F(TerminalOutputTest, TheCornerIsLeftOutWhereWritingItScrolls) {
  for (bool scrolls : {false, true}) {
    Start(16, scrolls);
    Write(1, 0, "abcd");
    EXPECT_EQ(Send(), scrolls ? "<1,0>abc" : "<1,0>abcd");
  }
}

TEST_F(TerminalOutputTest, AfterForgettingEverythingIsSentAnew) {
  Start(16);
  output->Forget();
  Write(0, 0, "a");
  EXPECT_EQ(Send(), "<0,0><0><f7><k0>a");
}

TEST_F(TerminalOutputTest, MoveToAddressesOnlyWhereTheCursorIsNot) {
  Start(16);
  Write(0, 0, "a");
  std::string out = Send();
  output->MoveTo(0, 1, out);
  output->MoveTo(1, 1, out);
  output->MoveTo(1, 1, out);
  EXPECT_EQ(out, "<0,0>a<1,1>");
}

TEST_F(TerminalOutputTest, LeavingResetsAttributesAndColours) {
  struct Case {
    int Colors;
    const char* Expected;
  };
  for (Case c : {Case{16, "<0><op>"}, Case{0, "<0>"}}) {
    Start(c.Colors);
    std::string out;
    output->Leave(out);
    EXPECT_EQ(out, c.Expected);
    Write(0, 0, "a");  // nothing is known any more
    EXPECT_EQ(Send(), c.Colors > 0 ? "<0,0><0><f7><k0>a" : "<0,0><0>a");
  }
}

// Glyphs marked for the line-drawing set go out between its switches; a
// reset of every attribute leaves the set unknown, so it is switched again.
TEST_F(TerminalOutputTest, LineDrawingGlyphsGoOutInTheLineDrawingSet) {
  GlyphTable glyphs = NarrowGlyphs(nullptr, "llqqxx");
  TerminalCodes codes = ReadableCodes(0);
  codes.Glyphs = &glyphs;
  codes.LineDrawingOn = "<LD>";
  codes.LineDrawingOff = "<ld>";
  output.emplace(codes);
  cells.Resize(4, 2);
  Send();
  Write(0, 0,
        "\xC9\xCD"
        "A\xC4");
  EXPECT_EQ(Send(), "<0,0><LD>lq<ld>A<LD>q");
  Write(1, 0, "\xBA", 0x70);
  EXPECT_EQ(Send(), "<1,0><r>x");
  Write(1, 1, "\xB3");
  EXPECT_EQ(Send(), "<0><LD>x");
  std::string out;
  output->Leave(out);
  EXPECT_EQ(out, "<ld><0>");
}

}  // namespace
}  // namespace platform
