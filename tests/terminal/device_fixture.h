// A fixture for the scroll-back device: the terminal fixture's program state
// and shipped sequence tables, a device of 80 x 10 cells that counts its
// redraws inside an exposed owner, and a log file in a fresh temporary
// directory that is open from the start.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/batch_state.h"
#include "core/program_state.h"
#include "core/saver_state.h"
#include "logging/log_file.h"
#include "terminal/term_device.h"
#include "tests/support/temp_files.h"
#include "tests/terminal/term_fixture.h"

// Names parameterised cases by their name field.
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

// Prints such a case by its name in failure messages.
template <class Case>
requires requires(const Case& c) { std::string(c.name); }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class TCountingDevice : public TTermDevice {
 public:
  using TTermDevice::TTermDevice;
  void Draw() override {
    ++Draws;
    TTermDevice::Draw();
  }
  int Draws = 0;
};

class DeviceTest : public TermTest {
 protected:
  static constexpr int kRows = 10;

  DeviceTest() {
    ResetBatchState();
    SaverState = 0;
    Config.LogName.Assign(temp_.File("SESSION.LOG"));
    Config.LogMode = kLogModeFile;
    NewDevice();
  }
  ~DeviceTest() override {
    devOwner.Remove(device);
    delete device;
    ResetBatchState();
    SaverState = 0;
  }

  // A device built as at start-up, replacing the one there is.
  void NewDevice(const TTermRules& rules = {}) {
    if (device != nullptr) {
      devOwner.Remove(device);
      delete device;
    }
    device = new TCountingDevice(TRect(0, 0, 80, kRows), nullptr, nullptr, clock, waiter, rules);
    devOwner.Insert(device);
    devOwner.SetState(sfExposed, true);
    device->Draws = 0;  // the draw of being exposed
  }

  void Receive(std::string_view bytes) {
    device->ReceiveBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }

  // The lines held in the buffer from QueBack on, the last one (after the
  // last line feed) included even when empty.
  std::vector<std::string> HeldLines() const {
    std::vector<std::string> lines(1);
    for (int pos = device->QueBack; pos != device->QueFront; device->BufInc(pos)) {
      char c = device->Buffer[static_cast<std::size_t>(pos)];
      if (c == '\n')
        lines.emplace_back();
      else
        lines.back().push_back(c);
    }
    return lines;
  }

  // A file in the test's directory, where the log SESSION.LOG is.
  std::string DirFile(const std::string& name) const { return temp_.File(name); }

  // The lines of the log file, without their CR LF.
  std::vector<std::string> LoggedLines() const {
    std::string text = ReadText(temp_.File("SESSION.LOG"));
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
         start = end + 2)
      lines.push_back(text.substr(start, end - start));
    return lines;
  }

  TEventLog devOwner;
  TCountingDevice* device = nullptr;

 private:
  TTempDir temp_{"korvelt-dev"};
};
