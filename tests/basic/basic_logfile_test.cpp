// The basic build's Logfile dialog refuses to erase the log file, open or
// not, whatever name the operator chose it by, and erases any other once
// asked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "basic/basic_logfile_dialog.h"
#include "core/active_log.h"
#include "core/program_state.h"
#include "tests/support/temp_dir_fixture.h"
#include "tests/tv/control_fixture.h"

namespace {

class BasicLogfileTest : public TvTest {
 protected:
  BasicLogfileTest() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir_.Path());
    std::ofstream("NIGHT.LOG") << "line\r\n";
    std::ofstream("OTHER.LOG") << "line\r\n";
    Config.LogName.Assign("NIGHT.LOG");
    Config.LogMode = 0;  // the log's name is protected even while it is closed
    ProtectClosedLog = true;
  }
  ~BasicLogfileTest() override {
    ProtectClosedLog = false;
    std::filesystem::current_path(previous_);
  }

  // The screen while the box of action waits; the box is answered with key.
  std::string BoxOf(std::uint16_t key, const std::function<void()>& action) {
    std::string shown;
    app.OnIdle = [&] {
      if (!shown.empty()) return;
      for (int y = 0; y < 25; ++y) shown += Row(y) + "\n";
      input.PushKey(key);
    };
    action();
    app.OnIdle = nullptr;
    return shown;
  }

  TScriptApp app;

 private:
  TTempDir dir_{"korvelt-basic-log"};
  std::filesystem::path previous_;
};

TEST_F(BasicLogfileTest, TheActiveLogIsNotErasedByAnyOfItsNames) {
  for (const std::string& name : {std::string("NIGHT.LOG"), std::string("./NIGHT.LOG"),
                                  (std::filesystem::current_path() / "NIGHT.LOG").string()}) {
    SCOPED_TRACE(name);
    bool erased = true;
    std::string box = BoxOf(kbEnter, [&] { erased = EraseLogfile(name); });
    EXPECT_FALSE(erased);
    EXPECT_NE(box.find("is active Logfile and"), std::string::npos) << box;
    EXPECT_NE(box.find("cannot be erased!"), std::string::npos) << box;
    EXPECT_TRUE(std::filesystem::exists("NIGHT.LOG"));
  }
}

TEST_F(BasicLogfileTest, AnotherFileIsErasedOnceConfirmed) {
  bool erased = false;
  std::string box = BoxOf(kbEnter, [&] { erased = EraseLogfile("OTHER.LOG"); });
  EXPECT_NE(box.find("will be erased for ever!"), std::string::npos) << box;
  EXPECT_TRUE(erased);
  EXPECT_FALSE(std::filesystem::exists("OTHER.LOG"));
}

}  // namespace
