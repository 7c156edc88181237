// A user key runs its own text: written to KORVELT.TMP and started as a
// batch; when KORVELT.TMP cannot be written (a read-only file, another
// user's link), its old contents are never run in the key's place.
#include "userkeys/user_key_run.h"

#include <gtest/gtest.h>

#include <string>

#include "batch/batch_interpreter.h"
#include "core/batch_state.h"
#include "core/program_state.h"
#include "core/user_keys_state.h"
#include "tests/support/temp_dir_fixture.h"

namespace {

class UserKeyRunTest : public TempDirTest {
 protected:
  UserKeyRunTest() {
    ResetProgramState();
    BatchState = kBatchIdle;
    UserKeys = {};
    UserKeys[0] = "DISPLAY-ALARM;";
    BatchErrorBox = [](const std::string& text) { Shown() = text; };
  }
  ~UserKeyRunTest() override {
    if (BatchState != kBatchIdle) BatchClose(false);
    BatchErrorBox = nullptr;
    UserKeys = {};
  }
  static std::string& Shown() {
    static std::string text;
    return text;
  }
};

TEST_F(UserKeyRunTest, RunsTheKeysTextOrNothing) {
  struct Case {
    const char* what;
    bool readOnlyOldFile;
    bool runs;
  };
  for (Case c :
       {Case{"no file yet", false, true}, Case{"a read-only file left there", true, false}}) {
    SCOPED_TRACE(c.what);
    Shown().clear();
    std::filesystem::remove("KORVELT.TMP");
    if (c.readOnlyOldFile) {
      WriteText("KORVELT.TMP", "DELETE-ALL;\r\n");
      std::filesystem::permissions("KORVELT.TMP", std::filesystem::perms(0444));
    }
    RunUserKey(0);
    EXPECT_EQ(BatchState, c.runs ? kBatchRunning : kBatchIdle);
    EXPECT_EQ(ReadText("KORVELT.TMP"), c.runs ? "DISPLAY-ALARM;\r\n" : "DELETE-ALL;\r\n");
    EXPECT_EQ(Shown().find("Error reading") != std::string::npos, !c.runs) << Shown();
    if (BatchState != kBatchIdle) BatchClose(false);
  }
}

}  // namespace
