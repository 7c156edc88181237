// The user key file: labels, separators, ten lines at most.
#include "userkeys/user_key_file.h"

#include <gtest/gtest.h>

#include "core/program_state.h"
#include "core/user_keys_state.h"
#include "tests/support/temp_dir_fixture.h"

namespace {

TEST(UserKeyText, LabelsAndSeparators) {
  struct Case {
    const char* line;
    const char* text;
  };
  // The text up to the first | is a label and is dropped; each later | becomes 11h, so "A||B"
  // gives 11h and B. The expected literals are split because the hex escape would otherwise
  // swallow the D, E, F or B after it.
  const Case cases[] = {
      {"Query|ABC;|DEF;",
       "ABC;\x11"
       "DEF;"},
      {"DISPLAY-ALARM;", "DISPLAY-ALARM;"},
      {"|X", "X"},
      {"A|B|", "B\x11"},
      {"A||B",
       "\x11"
       "B"},
      {"|", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(UserKeyText(c.line), c.text);
  }
}

class LoadUserKeysTest : public TempDirTest {
 protected:
  LoadUserKeysTest() {
    ResetProgramState();
    Config.KeyFileName.Assign("KEYS.KEY");
  }
  // UserKeys is global, so it is emptied to keep these keys out of later tests.
  ~LoadUserKeysTest() override { UserKeys = {}; }
  static void Write(const std::string& text) {
    WriteFile("KEYS.KEY", Bytes(text.begin(), text.end()));
  }
};

TEST_F(LoadUserKeysTest, TakesTheFirstTenLines) {
  std::string text;
  for (int n = 1; n <= 12; ++n)
    text += "Key " + std::to_string(n) + "|L" + std::to_string(n) + "\r\n";
  Write(text);
  LoadUserKeys();
  for (std::size_t n = 0; n < kUserKeyCount; ++n)
    EXPECT_EQ(UserKeys[n], "L" + std::to_string(n + 1));
}

TEST_F(LoadUserKeysTest, ShortFileLeavesTheRestEmptyAndLinesKeep255) {
  // The blank line still takes a slot, so the 300 characters land in key 2, cut to 255.
  Write("ONE\r\n\r\n" + std::string(300, 'x') + "\r\n");
  LoadUserKeys();
  EXPECT_EQ(UserKeys[0], "ONE");
  EXPECT_EQ(UserKeys[1], "");
  EXPECT_EQ(UserKeys[2], std::string(255, 'x'));
  EXPECT_EQ(UserKeys[3], "");
}

TEST_F(LoadUserKeysTest, MissingFileEmptiesEveryKey) {
  // A leftover value shows that loading a missing file clears old keys too.
  UserKeys[4] = "OLD";
  Config.KeyFileName.Assign("NONE.KEY");
  LoadUserKeys();
  for (const std::string& key : UserKeys) EXPECT_EQ(key, "");
}

}  // namespace
