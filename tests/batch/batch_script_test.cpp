// The batch interpreter's script tests: each file of tests/data/batch is one
// test, run on a terminal window whose line is a pseudo-terminal (the test
// reads what goes out on it) and whose scroll-back device takes what the
// exchange sends. The current directory is a fresh one for the batch files.
// A failing check reports the script's file and line. Lines beginning with
// "#" and empty lines are comments; texts use the escapes of
// tests/support/script_text.h.
//
//   file NAME         the lines up to "end" become the file NAME, each ended
//                     by CR LF ("\s" keeps a blank at the end of a line)
//   bytes NAME TEXT   the file NAME holds exactly TEXT
//   link MODE         mmc, mpt or vax
//   password TEXT     the stored MMC password
//   time H:M:S.HH     the time of day
//   advance MS        the clock goes on MS milliseconds
//   start NAME        the batch NAME from level 0, as the dialog starts it
//   idle [N]          N idle passes (1 without N): WAIT countdown, prompt
//                     release, one batch step, its command to the window
//   run               idle passes as long as the loop would not sleep
//                     between them (a line can be read or sent)
//   recv TEXT         the exchange sends TEXT (the device's receive step)
//   line TEXT         what went out on the line since the last check
//   paced TEXT        the pauses of the last "line" ("." a byte, <n> n ms)
//   force | esc | batchstatus    the operator's Force, Esc in the terminal
//                     window, the batch item of the status line
//   linestate up|down the line to the exchange is open or down (LineUp)
//   state STATE [L]   idle, running or paused; at level L when given
//   status TEXT       the status line's batch item
//   expect NAME N     a field of the batch state has the value N
//   error NAME        the one error box since the last check was
//                     "Error reading" with NAME ("none": no box)
//   warning NAME      the one box since the last check was the active log's
//                     warning: NAME, "is active Logfile and read only!"
//   log NAME          logging is on, into NAME ("log" alone: off)
//   symlink T NAME, hardlink T NAME    NAME becomes another name of T
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch_idle.h"
#include "app/console_status_line.h"
#include "app/idle_timers.h"
#include "batch/batch_interpreter.h"
#include "core/time_of_day.h"
#include "terminal/term_device.h"
#include "tests/support/script_directives.h"
#include "tests/support/script_files.h"
#include "tests/support/script_text.h"
#include "tests/support/temp_files.h"
#include "tests/terminal/transmit_fixture.h"
#include "tv/message_box.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> ErrorBoxes;
void RecordErrorBox(const std::string& text) { ErrorBoxes.push_back(text); }

long Number(std::string_view text) {
  long value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

struct TField {
  const char* Name;
  std::function<long()> Get;
};

const std::vector<TField>& Fields() {
  static const std::vector<TField> fields = {
      {"BatchReady", [] { return long{BatchReady}; }},
      {"EtxReady", [] { return long{EtxReady}; }},
      {"LinePending", [] { return long{LinePending}; }},
      {"PromptMatched", [] { return long{PromptMatched}; }},
      {"PasswordWatch", [] { return long{PasswordWatch}; }},
      {"PasswordSeen", [] { return long{PasswordSeen}; }},
      {"WaitEnd", [] { return long{WaitEnd}; }},
      {"WaitLeft", [] { return long{WaitLeft}; }},
      {"PromptDelay0", [] { return long{PromptDelays[0]}; }},
      {"PromptDelay3", [] { return long{PromptDelays[3]}; }},
      {"OpenFiles",
       [] {
         return static_cast<long>(std::count_if(BatchFiles.begin(), BatchFiles.end(),
                                                [](const TBatchFile& f) { return f.IsOpen(); }));
       }},
  };
  return fields;
}

class BatchScriptTest : public TransmitTest, public ::testing::WithParamInterface<fs::path> {
 protected:
  BatchScriptTest() : previous_(fs::current_path()) {
    fs::current_path(dir_.Path());
    ErrorBoxes.clear();
    BatchErrorBox = RecordErrorBox;
    Config.MmcPassword.Assign("SECRET");
  }
  ~BatchScriptTest() override {
    LineUp = true;
    BatchClose(false);
    Config.LogMode = 0;
    Config.LogName.Assign("");
    BatchErrorBox = nullptr;
    fs::current_path(previous_);
  }

  platform::TimeOfDay Now() const { return pacing.Time(); }

  void IdlePass() {
    StepWaitCountdown(SecondsOfDay(Now()));
    IdleBatchStep(Now(), window);
  }

  std::optional<std::string> Bytes(std::string_view args) {
    std::size_t space = args.find(' ');
    std::ofstream(std::string(args.substr(0, space)), std::ios::binary)
        << Unescape(space == std::string_view::npos ? "" : args.substr(space + 1));
    return std::nullopt;
  }
  std::optional<std::string> Link(std::string_view args) {
    static const std::pair<std::string_view, std::uint8_t> kModes[] = {
        {"mmc", kLinkMmc}, {"mpt", kLinkMpt}, {"vax", kLinkVax}};
    for (auto [name, mode] : kModes)
      if (name == args) Config.LinkMode = mode;
    return std::nullopt;
  }
  std::optional<std::string> Password(std::string_view args) {
    Config.MmcPassword.Assign(Unescape(args));
    return std::nullopt;
  }
  std::optional<std::string> Time(std::string_view args) {
    int h = 0, m = 0, s = 0, hh = 0;
    if (std::sscanf(std::string(args).c_str(), "%d:%d:%d.%d", &h, &m, &s, &hh) < 3)
      return "a time is H:M:S.HH";
    pacing.SetTime(h, m, s, hh);
    return std::nullopt;
  }
  std::optional<std::string> Advance(std::string_view args) {
    pacing.Advance(Number(args));
    return std::nullopt;
  }
  std::optional<std::string> Start(std::string_view args) {
    BatchLevel = 0;
    BatchOpen(std::string(args));
    return std::nullopt;
  }
  std::optional<std::string> Idle(std::string_view args) {
    for (long n = args.empty() ? 1 : Number(args); n > 0; --n) IdlePass();
    return std::nullopt;
  }
  std::optional<std::string> Run(std::string_view) {
    for (int n = 0; BatchHasWork(); ++n) {
      if (n == 100000) return "the batch never waits";
      IdlePass();
    }
    return std::nullopt;
  }
  std::optional<std::string> Recv(std::string_view args) {
    std::string bytes = Unescape(args);
    window->Device->ReceiveBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return std::nullopt;
  }
  std::optional<std::string> Line(std::string_view args) {
    std::string got = Sent();
    if (got == Unescape(args)) return std::nullopt;
    return "sent \"" + Escape(got) + "\"";
  }
  std::optional<std::string> Paced(std::string_view args) {
    if (transcript == args) return std::nullopt;
    return "paced " + transcript;
  }
  std::optional<std::string> Force(std::string_view) {
    BatchReady = true;
    return std::nullopt;
  }
  std::optional<std::string> LineState(std::string_view args) {
    if (args != "up" && args != "down") return "linestate takes up or down";
    LineUp = args == "up";
    return std::nullopt;
  }
  std::optional<std::string> Esc(std::string_view) {
    Key(evKeyDown, kbEsc);
    return std::nullopt;
  }
  std::optional<std::string> StatusItem(std::string_view) {
    if (BatchStatus()) return "the batch item would open the Batchfile dialog";
    return std::nullopt;
  }
  std::optional<std::string> State(std::string_view args) {
    static const char* kStates[] = {"idle", "running", "paused"};
    std::istringstream in{std::string(args)};
    std::string state;
    long level = -1;
    in >> state >> level;
    std::string got = BatchState < 3 ? kStates[BatchState] : "?";
    if (got == state && (level < 0 || level == BatchLevel)) return std::nullopt;
    return "state " + got + " " + std::to_string(BatchLevel);
  }
  std::optional<std::string> Status(std::string_view args) {
    if (BatchStatusText() == Unescape(args)) return std::nullopt;
    return "status \"" + BatchStatusText() + "\"";
  }
  std::optional<std::string> Expect(std::string_view args) {
    std::size_t space = args.find(' ');
    std::string_view name = args.substr(0, space);
    for (const TField& f : Fields()) {
      if (name != f.Name) continue;
      long got = f.Get();
      if (got == Number(args.substr(space + 1))) return std::nullopt;
      return std::string(name) + " is " + std::to_string(got);
    }
    return "no field " + std::string(name);
  }
  std::optional<std::string> Error(std::string_view args) {
    if (args != "none") return OneBox(CentredLines({"Error reading", args}));
    std::vector<std::string> shown;
    shown.swap(ErrorBoxes);
    if (shown.empty()) return std::nullopt;
    return "a box: " + Escape(shown.front());
  }
  std::optional<std::string> Warning(std::string_view args) {
    return OneBox(CentredLines({args, "is active Logfile and read only!"}));
  }
  std::optional<std::string> OneBox(const std::string& want) {
    std::vector<std::string> shown;
    shown.swap(ErrorBoxes);
    if (shown.size() == 1 && shown.front() == want) return std::nullopt;
    return std::to_string(shown.size()) + " boxes" +
           (shown.empty() ? "" : ", first " + Escape(shown.front()));
  }
  std::optional<std::string> Log(std::string_view args) {
    Config.LogMode = args.empty() ? 0 : 1;
    Config.LogName.Assign(std::string(args));
    return std::nullopt;
  }
  // "T NAME": the two names of a link directive.
  static std::pair<std::string, std::string> LinkNames(std::string_view args) {
    std::size_t space = args.find(' ');
    return {std::string(args.substr(0, space)), std::string(args.substr(space + 1))};
  }
  std::optional<std::string> Symlink(std::string_view args) {
    auto [target, name] = LinkNames(args);
    fs::create_symlink(target, name);
    return std::nullopt;
  }
  std::optional<std::string> Hardlink(std::string_view args) {
    auto [target, name] = LinkNames(args);
    fs::create_hard_link(target, name);
    return std::nullopt;
  }

  static const TScriptDirectives<BatchScriptTest>& Directives() {
    static const TScriptDirectives<BatchScriptTest> table = {
        {"bytes", &BatchScriptTest::Bytes},
        {"link", &BatchScriptTest::Link},
        {"password", &BatchScriptTest::Password},
        {"time", &BatchScriptTest::Time},
        {"advance", &BatchScriptTest::Advance},
        {"start", &BatchScriptTest::Start},
        {"idle", &BatchScriptTest::Idle},
        {"run", &BatchScriptTest::Run},
        {"recv", &BatchScriptTest::Recv},
        {"line", &BatchScriptTest::Line},
        {"paced", &BatchScriptTest::Paced},
        {"force", &BatchScriptTest::Force},
        {"esc", &BatchScriptTest::Esc},
        {"batchstatus", &BatchScriptTest::StatusItem},
        {"state", &BatchScriptTest::State},
        {"status", &BatchScriptTest::Status},
        {"expect", &BatchScriptTest::Expect},
        {"error", &BatchScriptTest::Error},
        {"linestate", &BatchScriptTest::LineState},
        {"warning", &BatchScriptTest::Warning},
        {"log", &BatchScriptTest::Log},
        {"symlink", &BatchScriptTest::Symlink},
        {"hardlink", &BatchScriptTest::Hardlink},
    };
    return table;
  }

 private:
  TTempDir dir_{"korvelt-batch"};
  fs::path previous_;
};

TEST_P(BatchScriptTest, Runs) {
  const fs::path& file = GetParam();
  std::ifstream in(file);
  ASSERT_TRUE(in) << file;
  int number = 0;
  std::optional<std::ofstream> batchFile;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (batchFile) {
      if (line == "end")
        batchFile.reset();
      else
        *batchFile << Unescape(line) << "\r\n";
      continue;
    }
    if (line.empty() || line.front() == '#') continue;
    if (line.starts_with("file ")) {
      batchFile.emplace(line.substr(5), std::ios::binary);
      continue;
    }
    if (std::optional<std::string> failure = RunDirective(Directives(), *this, line))
      ADD_FAILURE_AT(file.string().c_str(), number) << line << "\n  " << *failure;
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, BatchScriptTest,
                         ::testing::ValuesIn(ScriptFiles(fs::path(KORVELT_SOURCE_DIR) /
                                                         "tests/data/batch")),
                         ScriptTestName);

}  // namespace
