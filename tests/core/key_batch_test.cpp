// KORVELT.TMP: a user key text cut into batch lines at every 11h.
#include "core/key_batch.h"

#include "tests/support/temp_dir_fixture.h"

namespace {

using KeyBatchTest = TempDirTest;

TEST_F(KeyBatchTest, EachPieceBetweenSeparatorsBecomesOneLine) {
  const std::string sep(1, kKeyLineSeparator);
  const std::pair<std::string, std::string> cases[] = {
      {"A" + sep + "B" + sep, "A\r\nB\r\n"},  // a closing separator adds no line
      {"DISPLAY-ALARM;", "DISPLAY-ALARM;\r\n"},
      {"A" + sep + "B", "A\r\nB\r\n"},
      {"A" + sep + sep + "B", "A\r\n\r\nB\r\n"},
      {sep, "\r\n"},
      {"", ""},
      {std::string(300, 'x'), std::string(300, 'x') + "\r\n"},  // the last piece is written whole
  };
  for (const auto& [key, file] : cases) {
    ASSERT_TRUE(WriteKeyBatch(key));
    EXPECT_EQ(ReadText(kKeyBatchFileName), file) << key;
  }
}

TEST_F(KeyBatchTest, ANewKeyReplacesTheOldFileAndEraseRemovesIt) {
  ASSERT_TRUE(WriteKeyBatch(std::string("LONG-FIRST-COMMAND;") + kKeyLineSeparator + "SECOND;"));
  ASSERT_TRUE(WriteKeyBatch("X"));
  EXPECT_EQ(ReadText(kKeyBatchFileName), "X\r\n");
  EraseKeyBatch();
  EXPECT_TRUE(Entries().empty());
  EraseKeyBatch();  // a missing file is no error
}

}  // namespace
