// Chaotic: the banner's place by screen height and its rows, the colours
// taken at the start, the exact colour changes, and the noise cells.
#include "savers/chaotic_saver.h"

#include "savers/banner_font.h"
#include "savers/screen_saver.h"
#include "tests/savers/saver_fixture.h"

namespace {

constexpr char kBlock = '\xDB';

TEST(BannerStartRow, FollowsTheTableAndCentresOtherHeights) {
  struct Case {
    int Rows, Row;
  };
  const Case cases[] = {{25, 4},  {28, 6},  {30, 7}, {34, 9}, {43, 14}, {50, 17},
                        {60, 22}, {40, 12}, {24, 4}, {17, 0}, {10, 0}};
  for (const Case& c : cases) EXPECT_EQ(BannerStartRow(c.Rows), c.Row) << c.Rows;
}

TEST(BannerLines, HoldTheWordTwoEmptyRowsAndTheVersionDigits) {
  auto lines = BannerLines("1.042\xE1");
  for (int r = 0; r < 7; ++r) {
    EXPECT_EQ(lines[static_cast<std::size_t>(r)].size(), 72u) << r;
    EXPECT_EQ(lines[static_cast<std::size_t>(r + 9)].size(), 35u + 3 * 11) << r;
  }
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[8], "");
  for (const std::string& line : lines)
    for (char c : line) EXPECT_TRUE(c == ' ' || c == kBlock || c == '\xDC' || c == '\xDF');
  // Other digits, other glyphs: the slices follow the version text.
  EXPECT_NE(BannerLines("1.042")[11], BannerLines("1.043")[11]);
  EXPECT_EQ(BannerLines("1.042")[11].substr(0, 57), BannerLines("1.043")[11].substr(0, 57));
}

class ChaoticTest : public SaverTest {
 protected:
  // A Chaotic start at the given height through the state machine.
  void StartAt(int rows) {
    SetRows(rows);
    Config.SaverChoice = cmChaoticSaver;
    SaverState = 1;
    saver.Step(0, TPoint{0, 0});
    saver.Step(301, TPoint{0, 0});
    ASSERT_EQ(SaverState, 3);
  }
  TScreenSaver saver{random, [](std::uint16_t) { return true; }};
  TChaoticSaver& chaotic = saver.Chaotic;
};

TEST_F(ChaoticTest, TheBannerStandsAtTheRowForTheHeight) {
  for (int rows : {25, 28, 30, 34, 43, 50, 60}) {
    StartAt(rows);
    int top = BannerStartRow(rows);
    EXPECT_EQ(Row(top - 1), std::string(80, ' ')) << rows;
    EXPECT_EQ(Row(top).substr(0, 72), BannerLines("1.042\xE1")[0]) << rows;
    EXPECT_EQ(Row(top + 15).substr(0, 68), BannerLines("1.042\xE1")[15]) << rows;
    EXPECT_EQ(Row(top + 16), std::string(80, ' ')) << rows;
    EXPECT_EQ(AttrAt(top * 80 + 2), TChaoticSaver::kPlainAttr);
    EXPECT_EQ(chaotic.BannerAttr, TChaoticSaver::kPlainAttr) << rows;
    EXPECT_EQ(chaotic.NoiseAttr, TChaoticSaver::kPlainAttr + 1) << rows;
    EXPECT_EQ(chaotic.ColourCountdown, 1);
    SaverState = 4;
    saver.Step(302, TPoint{0, 0});
  }
}

TEST_F(ChaoticTest, TheBannerColourTakesTheNoiseBackground) {
  StartAt(25);
  // random(2) = 1, then n = 10005 (low nibble 5, unlike the noise's 8).
  random.Values = {1, 5, 0, 322, 1999, 1999, 1999, 1999, 1999, 1999};
  saver.Step(302, TPoint{0, 0});
  EXPECT_EQ(chaotic.OldBannerAttr, 0x07);
  EXPECT_EQ(chaotic.BannerAttr, 0x05);
  EXPECT_EQ(chaotic.NoiseAttr, 0x08);
  EXPECT_EQ(chaotic.ColourCountdown, 10005);
  // The banner's block in the old banner colour takes the new one.
  EXPECT_EQ(CharAt(322), 0xDB);
  EXPECT_EQ(AttrAt(322), 0x05);

  // r = 32 puts glyph 2 (DCh) into the third cell of the step.
  random.Values = {32, 322, 0, 0, 1, 1999, 1999, 1999};
  saver.Step(303, TPoint{0, 0});
  EXPECT_EQ(chaotic.ColourCountdown, 10004);
  EXPECT_EQ(AttrAt(322), 0x05) << "a block in the banner's foreground is kept";
  EXPECT_EQ(CharAt(0), 0xDC) << "a space becomes noise even in the banner's foreground";
  EXPECT_EQ(AttrAt(0), 0x08);
  EXPECT_EQ(CharAt(1), ' ');
  EXPECT_EQ(AttrAt(1), 0x05) << "a cell in the old banner colour is recoloured";
}

// A noise colour change (random(2) = 0) after a start with BannerAttr 07h
// and NoiseAttr 08h.
TEST_F(ChaoticTest, ANoiseColourChangeAvoidsTheBannerForegroundAndMayChangeTheBackground) {
  struct Case {
    const char* What;
    std::deque<int> Values;
    std::uint8_t Noise, Banner;
    int Countdown;
  };
  const Case cases[] = {
      // n = 10247 (bit 8 clear, low nibble 7: the banner's, so drawn again),
      // then n = 10243 (low nibble 3).
      {"foreground redrawn", {0, 247, 243}, 0x03, 0x07, 10243},
      // n = 10000 = 2710h: bit 8 set, bits 4..7 = 1.
      {"background", {0, 0}, 0x18, 0x17, 10000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    StartAt(25);
    random.Values = c.Values;
    saver.Step(302, TPoint{0, 0});
    EXPECT_EQ(chaotic.NoiseAttr, c.Noise);
    EXPECT_EQ(chaotic.BannerAttr, c.Banner);
    EXPECT_EQ(chaotic.OldBannerAttr, 0x07);
    EXPECT_EQ(chaotic.ColourCountdown, c.Countdown);
  }
}

// A first colour change that leaves the banner colour as it was (07h, the
// colour of every cleared cell too) recolours nothing: the cleared cells
// take noise from the first step on, not from the next change minutes later.
TEST_F(ChaoticTest, NoiseShowsFromTheStartWhenTheBannerColourStaysTheSame) {
  StartAt(25);
  // The change of the case above (NoiseAttr 03h, BannerAttr stays 07h), then
  // r = 1: glyph 1 (DBh) into cell 0, spaces into cells 1..6.
  random.Values = {0, 243, 1, 0, 1, 2, 3, 4, 5, 6};
  saver.Step(302, TPoint{0, 0});
  ASSERT_EQ(chaotic.OldBannerAttr, chaotic.BannerAttr);
  EXPECT_EQ(CharAt(0), 0xDB);
  EXPECT_EQ(AttrAt(0), 0x03);
  for (int k = 1; k < 7; ++k) EXPECT_EQ(AttrAt(k), 0x03) << k;
}

TEST_F(ChaoticTest, OldBannerColourOutlivesTheRun) {
  StartAt(25);
  random.Values = {1, 5};
  saver.Step(302, TPoint{0, 0});
  SaverState = 4;
  saver.Step(303, TPoint{0, 0});
  StartAt(25);
  EXPECT_EQ(chaotic.OldBannerAttr, 0x07);
  EXPECT_EQ(chaotic.BannerAttr, 0x07);
}

TEST_F(ChaoticTest, EachStepTouchesSevenCells) {
  StartAt(25);
  random.Values = {1, 5};
  saver.Step(302, TPoint{0, 0});
  random.Asked.clear();
  saver.Step(303, TPoint{0, 0});
  ASSERT_EQ(random.Asked.size(), 8u);
  EXPECT_EQ(random.Asked[0], 65535);
  for (std::size_t i = 1; i < 8; ++i) EXPECT_EQ(random.Asked[i], 25 * 80);
}

}  // namespace
