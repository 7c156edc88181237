// The Directories, S12-Userdata and Tools dialogs run on scripted keys: what
// each shows, what OK, Esc and empty fields leave in Config, the password
// behind asterisks, the tool names trimmed whatever the result.
#include "options/option_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/program_state.h"
#include "platform/key_codes.h"
#include "tests/tv/control_fixture.h"
#include "tv/history_list.h"
#include "tv/screen.h"

namespace {

using platform::kbEnter;
using platform::kbEsc;
using platform::kbTab;

// Each key goes in when the dialog waits for input, so that the screen can be
// taken as the dialog first shows itself (Opened) and as it stands before
// the last key (Typed).
class OptionDialogsTest : public TvTest {
 protected:
  OptionDialogsTest() {
    ResetProgramState();
    ClearHistory();
    app.OnIdle = [this] {
      if (Opened.empty()) Opened = Picture();
      if (script_.size() == 1) Typed = Picture();
      if (script_.empty()) return;
      input.PushKey(script_.front());
      script_.pop_front();
    };
  }
  // Runs the dialog of command on typed: texts are typed character by
  // character, "\t" is Tab; then end (Enter or Esc).
  void Run(std::uint16_t command, const std::vector<std::string>& typed, std::uint16_t end) {
    for (const std::string& t : typed) {
      if (t == "\t")
        script_.push_back(kbTab);
      else
        for (char c : t) script_.push_back(static_cast<std::uint8_t>(c));
    }
    script_.push_back(end);
    Opened.clear();
    Typed.clear();
    ASSERT_TRUE(RunOptionDialog(command));
    EXPECT_TRUE(script_.empty() && input.Empty()) << "the dialog ended before its keys";
  }
  std::string Picture() const {
    std::string s;
    for (int y = 0; y < TScreen::ScreenHeight; ++y) s += Row(y) + "\n";
    return s;
  }

  TScriptApp app;
  std::string Opened, Typed;

 private:
  std::deque<std::uint16_t> script_;
};

TEST_F(OptionDialogsTest, OnlyTheDialogCommandsOpenADialog) {
  EXPECT_FALSE(RunOptionDialog(cmAbout));
  EXPECT_FALSE(RunOptionDialog(cmTool1));
  // No idle call means that no dialog got as far as waiting for input.
  EXPECT_EQ(app.IdleCalls, 0);
}

TEST_F(OptionDialogsTest, DirectoriesAreShownAndStoredOnlyOnOK) {
  struct Case {
    const char* What;
    std::vector<std::string> Typed;
    std::uint16_t End;
    const char* Zentrix;
    const char* Tavik;
  };
  // The typed path replaces the old one instead of being added to it, because the field's text is
  // selected when the focus arrives. Tab leads from the first directory to the second.
  const Case cases[] = {
      {"typed, then Esc", {"/elsewhere"}, kbEsc, "/data/zentrix", "/opt/tavik"},
      {"OK unchanged", {}, kbEnter, "/data/zentrix", "/opt/tavik"},
      {"the first replaced", {"/srv/z12"}, kbEnter, "/srv/z12", "/opt/tavik"},
      {"the second replaced", {"\t", "/srv/tavik"}, kbEnter, "/data/zentrix", "/srv/tavik"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // Set anew for each case, as an earlier OK has changed them.
    Config.ZentrixDataDir.Assign("/data/zentrix");
    Config.TavikDir.Assign("/opt/tavik");
    Run(cmDirectories, c.Typed, c.End);
    EXPECT_NE(Opened.find("Directories"), std::string::npos);
    EXPECT_NE(Opened.find("/data/zentrix"), std::string::npos);
    EXPECT_NE(Opened.find("/opt/tavik"), std::string::npos);
    EXPECT_EQ(Config.ZentrixDataDir.Str(), c.Zentrix);
    EXPECT_EQ(Config.TavikDir.Str(), c.Tavik);
  }
}

TEST_F(OptionDialogsTest, BothDirectoriesGoToHistoryList101) {
  Config.ZentrixDataDir.Assign("/data/zentrix");
  Config.TavikDir.Assign("/opt/tavik");
  Run(cmDirectories, {}, kbEnter);
  ASSERT_EQ(HistoryCount(101), 2);
  // Unchanged directories are recorded on OK as well. The order of the two entries is left open,
  // so both are collected and searched.
  std::vector<std::string> kept{HistoryStr(101, 0), HistoryStr(101, 1)};
  EXPECT_NE(std::find(kept.begin(), kept.end(), "/data/zentrix"), kept.end());
  EXPECT_NE(std::find(kept.begin(), kept.end(), "/opt/tavik"), kept.end());
}

TEST_F(OptionDialogsTest, ThePasswordIsNeverShownAndOKStoresWhatWasTypedEvenNothing) {
  struct Case {
    const char* What;
    std::vector<std::string> Typed;
    std::uint16_t End;
    const char* Password;
  };
  const Case cases[] = {
      {"OK without typing clears it", {}, kbEnter, ""},
      {"a user ID alone clears it too", {"OPER1"}, kbEnter, ""},
      {"the typed password", {"\t", "n3w#Pw"}, kbEnter, "n3w#Pw"},
      {"twelve characters at most", {"\t", "ABCDEFGHIJKLMNO"}, kbEnter, "ABCDEFGHIJKL"},
      {"Esc keeps it", {"\t", "other"}, kbEsc, "s3cret"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Config.MmcPassword.Assign("s3cret");
    Run(cmUserdata, c.Typed, c.End);
    EXPECT_NE(Opened.find("S12-Userdata"), std::string::npos);
    EXPECT_EQ((Opened + Typed).find("s3cret"), std::string::npos) << Opened;
    if (c.Typed.size() == 2) {
      EXPECT_EQ(Typed.find(c.Typed[1].substr(0, 3)), std::string::npos) << Typed;
      EXPECT_NE(Typed.find(std::string(std::min<std::size_t>(c.Typed[1].size(), 12), '*')),
                std::string::npos)
          << Typed;
    }
    EXPECT_EQ(Config.MmcPassword.Str(), c.Password);
  }
}

TEST_F(OptionDialogsTest, ToolNamesAreTrimmedAndTheBarsRebuiltWhateverTheResult) {
  struct Case {
    const char* What;
    std::vector<std::string> Typed;
    std::uint16_t End;
    const char* Name0;
    const char* File0;
  };
  // On Esc the typed name is dropped, but the stored "  List " still becomes List, so the trimming
  // works on Config and not just on the dialog's text.
  const Case cases[] = {
      {"Esc", {"  Typed  "}, kbEsc, "List", "/usr/bin/ls"},
      {"OK with a new name", {"  Edit  "}, kbEnter, "Edit", "/usr/bin/ls"},
      {"OK with a new file", {"\t", "/opt/t/run.sh"}, kbEnter, "List", "/opt/t/run.sh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Config.Tools[0].Name.Assign("  List ");
    Config.Tools[0].FileName.Assign("/usr/bin/ls");
    Config.Tools[9].Name.Assign("   ");
    Config.Tools[9].FileName.Assign("/opt/last.sh");
    // Cleared so that the flags seen afterwards come from this run alone.
    RefreshFlags = 0;
    Run(cmToolsSetup, c.Typed, c.End);
    EXPECT_NE(Opened.find("/usr/bin/ls"), std::string::npos);
    EXPECT_EQ(Config.Tools[0].Name.Str(), c.Name0);
    EXPECT_EQ(Config.Tools[0].FileName.Str(), c.File0);
    EXPECT_EQ(Config.Tools[9].Name.Str(), "") << "a name of blanks is no name";
    EXPECT_EQ(Config.Tools[9].FileName.Str(), "/opt/last.sh") << "its file stays";
    // Compared for equality: both bars have to be rebuilt after Esc too, and no other flag may be
    // set.
    EXPECT_EQ(RefreshFlags, kRefreshMenuBar | kRefreshStatusLine);
  }
}

}  // namespace
