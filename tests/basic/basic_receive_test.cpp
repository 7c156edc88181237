// The basic build's receive step: lines broken at 161 characters, the drop
// table always applied (no sequence filter), and only ETX and CAN watched
// for the batch.
#include <gtest/gtest.h>

#include "basic/basic_config_rec.h"
#include "basic/basic_term_rules.h"
#include "core/edition.h"
#include "core/program_state.h"
#include "tests/terminal/device_fixture.h"

namespace {

class BasicReceiveTest : public DeviceTest {
 protected:
  BasicReceiveTest() {
    TBasicConfigRec rec;
    SetBasicConfigDefaults(rec);
    rec.LogName = Config.LogName;
    BasicToConfig(rec, Config);
    NewDevice(BasicTermRules());
  }
};

TEST_F(BasicReceiveTest, A400CharacterLineIsBrokenInto161And161And78) {
  std::string line;
  for (int i = 0; i < 400; ++i) line.push_back(static_cast<char>('A' + i % 26));
  Receive(line + "\n");
  std::vector<std::string> held = HeldLines();
  ASSERT_EQ(held.size(), 4U);
  EXPECT_EQ(held[0], line.substr(0, 161));
  EXPECT_EQ(held[1], line.substr(161, 161));
  EXPECT_EQ(held[2], line.substr(322));
  EXPECT_EQ(held[3], "");
  EXPECT_EQ(LoggedLines(), (std::vector<std::string>{held[0], held[1], held[2]}));
}

// Both editions, 1.09 as well, put each line on disk as it is completed:
// the open log holds it before the next line comes.
TEST_F(BasicReceiveTest, EveryEditionWritesEachLineToTheLogAtOnce) {
  for (TEdition edition : {TEdition::Basic1010, TEdition::Basic109}) {
    SCOPED_TRACE(static_cast<int>(edition));
    Edition = edition;
    std::filesystem::remove(DirFile("SESSION.LOG"));
    NewDevice(BasicTermRules());
    Receive("LINE ONE\r\n");
    EXPECT_EQ(LoggedLines(), std::vector<std::string>{"LINE ONE"});
    Receive("LINE TWO\r\nLINE TH");
    EXPECT_EQ(LoggedLines(), (std::vector<std::string>{"LINE ONE", "LINE TWO"}));
  }
  Edition = TEdition::Full;
}

TEST_F(BasicReceiveTest, ControlCharactersAreDroppedAndSequencesLoseOnlyTheirEsc) {
  FilterOn = false;  // there is no switch in the basic build
  Receive("\x1B[1mBOLD\x07\x09TAB\r\n");
  EXPECT_EQ(HeldLines()[0], "[1mBOLDTAB");
}

TEST_F(BasicReceiveTest, EtxAlwaysMakesTheExchangeReadyAndCanBusy) {
  EtxReady = false;
  Prompts[0].Assign("S12>");
  Receive("\x03");
  EXPECT_TRUE(BatchReady) << "ETX counts whatever the prompts";
  Receive("\x18");
  EXPECT_FALSE(BatchReady);
  Receive("S12>");
  EXPECT_FALSE(PromptMatched) << "no prompt watcher";
}

}  // namespace
