// The basic build's status line in both editions and link modes, and its
// menu bar's check marks for the settings in force.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "basic/basic_menu_bar.h"
#include "basic/basic_status_line.h"
#include "core/batch_state.h"
#include "core/edition.h"
#include "core/link_mode.h"
#include "core/program_state.h"
#include "tests/tv/tv_fixture.h"

namespace {

// Builds the basic build's status line and menu bar from global settings and checks what they
// offer. Items flattens a newly built status line into one string of texts and command numbers,
// while the menu test asks the bar which commands are marked. The builders are passed only a
// rectangle, so Edition, Config and BatchState have to be set before they are called.
class BasicBarsTest : public TvTest {
 protected:
  // The three labels turn up as item texts in every expected string, for example 1200 as
  // [1200=65025].
  BasicBarsTest() {
    ResetProgramState();
    ResetBatchState();
    Config.PortLabel.Assign("COM2");
    Config.SpeedLabel.Assign("1200");
    Config.FramingLabel.Assign("7E1");
  }
  // Edition is a global that both tests change; left as it is, it would carry over into later
  // tests of the same process.
  ~BasicBarsTest() override { Edition = TEdition::Full; }

  // The items of the status line as "text=command", left to right.
  static std::string Items() {
    // The test owns the line it gets, and it is destroyed on return, so texts and numbers are
    // copied into the string first.
    std::unique_ptr<TStatusLine> line(BuildBasicStatusLine(TRect(0, 0, 80, 25)));
    std::string items;
    for (TStatusItem* p = line->Defs->Items; p != nullptr; p = p->Next)
      items += "[" + p->Text + "=" + std::to_string(p->Command) + "]";
    return items;
  }
};

TEST_F(BasicBarsTest, EachEditionAndLinkModeHasItsItems) {
  struct Case {
    TEdition edition;
    std::uint8_t linkMode;
    std::uint8_t batchState;
    const char* items;
  };
  // Basic1010 has the batch item 1018, whose text follows the batch state; Basic109 has Y? and N?
  // instead, whatever that state. The link mode chooses between item 1107 for MMC and 1105 for
  // MPT, and the text of item 1002.
  const Case cases[] = {
      {TEdition::Basic1010, kLinkMmc, kBatchIdle,
       "[~F9~ Break=1100][~Ctrl+X~Cancel =1101][PS~W~=1107][All?  =1104][ NO~B~AT =1018]"
       "[~P~ROFF=1005][MMC   =1002][ COM2=65024][1200=65025][7E1=65026][=3]"},
      {TEdition::Basic1010, kLinkMpt, kBatchRunning,
       "[~F9~ Break=1100][~Ctrl+X~Cancel =1101][MM =1105][All?  =1104][~B~ATRUN =1018]"
       "[~P~ROFF=1005][MPTMON=1002][ COM2=65024][1200=65025][7E1=65026][=3]"},
      {TEdition::Basic1010, kLinkMpt, kBatchPaused,
       "[~F9~ Break=1100][~Ctrl+X~Cancel =1101][MM =1105][All?  =1104][~B~ATWAIT=1018]"
       "[~P~ROFF=1005][MPTMON=1002][ COM2=65024][1200=65025][7E1=65026][=3]"},
      {TEdition::Basic109, kLinkMmc, kBatchRunning,
       "[~F9~ Break=1100][~Ctrl+X~Cancel =1101][ PS~W~=1107][Y?=1102][N?=1103][All?  =1104]"
       "[~P~ROFF=1005][MMC   =1002][ COM2=65024][1200=65025][7E1=65026][=3]"},
      {TEdition::Basic109, kLinkMpt, kBatchIdle,
       "[~F9~ Break=1100][~Ctrl+X~Cancel =1101][ MM =1105][Y?=1102][N?=1103][All?  =1104]"
       "[~P~ROFF=1005][MPTMON=1002][ COM2=65024][1200=65025][7E1=65026][=3]"},
  };
  for (const Case& c : cases) {
    Edition = c.edition;
    Config.LinkMode = c.linkMode;
    BatchState = c.batchState;
    // The whole string is compared, so order, spacing and hot key marks count as well as the
    // commands.
    EXPECT_EQ(Items(), c.items);
  }
}

TEST_F(BasicBarsTest, TheMenuBarMarksTheComModeTheSaverAndTheVideoCommand) {
  Edition = TEdition::Basic1010;
  Config.ComMode = 0xFF80;
  Config.SaverChoice = 1016;
  Config.VideoMode = 0x2103;  // 60 lines
  std::unique_ptr<TCheckMenuBar> bar(BuildBasicMenuBar(TRect(0, 0, 80, 25)));
  SetBasicRadioChecks(*bar);
  for (std::uint16_t marked : {0xFF80, 1016, 1516}) EXPECT_TRUE(bar->IsChecked(marked)) << marked;
  for (std::uint16_t unmarked : {0xFF90, 1014, 1015, 1510})
    EXPECT_FALSE(bar->IsChecked(unmarked)) << unmarked;
}

}  // namespace
