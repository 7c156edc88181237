/*
 * Builds the bottom row from global state: an ordered set of items is chosen by edition, link mode
 * and settings, then chained into the list the status line takes. Texts are worked out during the
 * build, so a later change of state needs a new build to show.
 */
#include "basic/basic_status_line.h"

#include <vector>

#include "basic/basic_edition.h"
#include "core/basic_commands.h"
#include "core/batch_state.h"
#include "core/commands.h"
#include "core/link_mode.h"
#include "core/program_state.h"
#include "platform/key_codes.h"
#include "serial/com_mode.h"

namespace {

using namespace platform;  // key codes

struct Item {
  std::string text;
  std::uint16_t key;
  std::uint16_t command;
};

// The link-mode item of an edition: 1.09 sets its texts off by blanks.
Item ModeItem(bool edition109) {
  const char* pad = edition109 ? " " : "";
  if (Config.LinkMode == kLinkMpt) return {std::string(pad) + "MM ", 0, cmBasicSendMM};
  return {std::string(pad) + "PS~W~", kbAltW, cmBasicPassword};
}

std::vector<Item> Items() {
  bool edition109 = !HasBatchPause();
  std::vector<Item> items = {
      {"~F9~ Break", kbF9, cmBasicBreak},
      {"~Ctrl+X~Cancel ", kbCtrlX, cmBasicCancel},
      ModeItem(edition109),
  };
  if (edition109) {
    items.push_back({"Y?", 0, cmBasicYes});
    items.push_back({"N?", 0, cmBasicNo});
  }
  items.push_back({"All?  ", 0, cmBasicAll});
  if (!edition109) items.push_back({BasicBatchText(), kbAltB, cmBasicBatchPause});
  // Both texts fill five cells, tildes not counted, so switching the printer does not shift the
  // items to its right.
  items.push_back({Config.PrinterOn ? "~P~RON " : "~P~ROFF", kbAltP, cmPrinter});
  items.push_back({Config.LinkMode == kLinkMpt ? "MPTMON" : "MMC   ", 0, cmBasicLinkMode});
  items.push_back({" " + Config.PortLabel.Str(), 0, serial::cmSwapPort});
  items.push_back({Config.SpeedLabel.Str(), 0, serial::cmSwapSpeed});
  items.push_back({Config.FramingLabel.Str(), 0, serial::cmNextFraming});
  // With no text nothing is drawn; the item only turns F10 into cmMenu.
  items.push_back({"", kbF10, cmMenu});
  return items;
}

}  // namespace

std::string BasicBatchText() {
  // Each text fills seven cells, which keeps the items after it in place.
  switch (BatchState) {
    case kBatchRunning:
      return "~B~ATRUN ";
    case kBatchPaused:
      return "~B~ATWAIT";
    default:
      return " NO~B~AT ";
  }
}

TStatusLine* BuildBasicStatusLine(const TRect& screen) {
  std::vector<Item> items = Items();
  TStatusItem* list = nullptr;
  // Each new item is given its successor, so the chain is built from the last item back and ends
  // in the order of Items().
  for (auto p = items.rbegin(); p != items.rend(); ++p)
    list = NewStatusKey(p->text, p->key, p->command, list);
  // The lower bound is exclusive: with b.y = 25 the line covers row 24 alone.
  TRect r(screen.a.x, screen.b.y - 1, screen.b.x, screen.b.y);
  return new TStatusLine(r, NewStatusDef(0, 0xFFFF, list));
}
