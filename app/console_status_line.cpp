#include "app/console_status_line.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/batch_state.h"
#include "core/commands.h"
#include "core/program_state.h"
#include "platform/key_codes.h"
#include "serial/com_mode.h"

namespace {

using namespace platform;  // key codes

constexpr std::size_t kWaitWidth = 5;

// What differs between the link modes MMC, MPT and VAX.
struct LinkModeItems {
  const char* modeText;
  std::uint16_t cancelCommand;
  const char* mmText;
  std::uint16_t mmCommand;
  bool autoLabel;  // a fixed " AUTO " label in place of the AUTO switch
};
constexpr LinkModeItems kLinkModes[] = {
    {"~M~MC", cmCancelLine, "PS~W~", cmSendPassword, true},
    {"~M~PT", cmCancelLine, "MM ", cmSendMM, false},
    {"VAX", cmCancelVax, "MM ", cmSendMM, false},
};

constexpr const char* kLogTexts[] = {"~L~OFF", "~L~GON", "~L~GAU"};

// The entry for value; a value outside the table (a damaged settings file)
// shows as the first.
template <class T>
const T& Pick(std::span<const T> table, std::size_t value) {
  return value < table.size() ? table[value] : table[0];
}

}  // namespace

std::string BatchStatusText() {
  if (WaitEnd != 0) {
    std::string seconds = std::to_string(WaitLeft);
    return std::string(kWaitWidth - std::min(kWaitWidth, seconds.size()), ' ') + seconds;
  }
  switch (BatchState) {
    case kBatchRunning:
      return "~B~RUN" + std::to_string(BatchLevel);
    case kBatchPaused:
      return "~B~WAIT";
    default:
      return "NO~B~AT";
  }
}

namespace {

struct Item {
  std::string text;
  std::uint16_t key;
  std::uint16_t command;
};

// The items of the line, left to right, as the link mode and the state give them.
std::vector<Item> Items(const LinkModeItems& mode) {
  Item autoItem = mode.autoLabel
                      ? Item{" AUTO ", 0, cmAutoLabel}
                      : Item{Config.AutoMode ? " ~A~UTO " : "NO~A~UTO", kbAltA, cmAutoMode};
  return {
      {"~F9~Break", kbF9, cmBreak},
      {"~C~ancel", kbAltC, mode.cancelCommand},
      {mode.mmText, kbAltW, mode.mmCommand},
      {"~F7~Force", kbF7, cmForce},
      {BatchStatusText(), kbAltB, cmBatchStatus},
      {Pick<const char*>(kLogTexts, Config.LogMode), kbAltL, cmLogStatus},
      {Config.PrinterOn ? "~P~RON" : "~P~OFF", kbAltP, cmPrinter},
      autoItem,
      {mode.modeText, kbAltM, cmLinkMode},
      {Config.PortLabel.Str(), 0, serial::cmSwapPort},
      {Config.SpeedLabel.Str(), 0, serial::cmSwapSpeed},
      {Config.FramingLabel.Str(), 0, serial::cmNextFraming},
  };
}

}  // namespace

TStatusLine* BuildStatusLine(const TRect& screen) {
  std::vector<Item> items = Items(Pick<LinkModeItems>(kLinkModes, Config.LinkMode));
  TStatusItem* list = nullptr;
  for (auto p = items.rbegin(); p != items.rend(); ++p)
    list = NewStatusKey(p->text, p->key, p->command, list);
  TRect r(screen.a.x, screen.b.y - 1, screen.b.x, screen.b.y);
  return new TStatusLine(r, NewStatusDef(0, 0xFFFF, list));
}
