// A fixture for the log object: a fresh temporary directory as the current
// directory, the program state at its defaults with RefreshFlags cleared (so
// a test sees the bit set), a fake clock on Saturday 1 January 2000 for the log and the
// printer on the file "printer.txt" of the directory.
#pragma once
#include <cstdlib>
#include <optional>
#include <string>

#include "core/program_state.h"
#include "platform/fake/fake_clock.h"
#include "platform/printer.h"
#include "tests/support/temp_dir_fixture.h"

// Sets an environment variable for its lifetime (nullptr: unset it).
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) previous_ = old;
    Set(value);
  }
  ~ScopedEnv() { Set(previous_ ? previous_->c_str() : nullptr); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

  void Set(const char* value) {
    if (value != nullptr)
      setenv(name_.c_str(), value, 1);
    else
      unsetenv(name_.c_str());
  }

 private:
  std::string name_;
  std::optional<std::string> previous_;
};

class LogTest : public TempDirTest {
 protected:
  LogTest() {
    ResetProgramState();
    RefreshFlags = 0;
    clock.SetDate({2000, 1, 1, 6});
  }
  ~LogTest() override { ResetProgramState(); }

  static void UseLog(const std::string& name, std::uint8_t mode = 0) {
    Config.LogName.Assign(name);
    Config.LogMode = mode;
  }
  static bool StatusRefreshed() { return (RefreshFlags & kRefreshStatusLine) != 0; }

  platform::FakeClock clock;
  ScopedEnv printer{platform::kPrinterVariable, "printer.txt"};
};
