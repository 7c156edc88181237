#include "app/console_menu_bar.h"

#include <cstddef>
#include <cstdint>
#include <span>

#include "app/menu_entries.h"
#include "app/options_menu.h"
#include "core/commands.h"
#include "core/program_state.h"
#include "platform/key_codes.h"
#include "tv/menu_chain.h"

namespace {

using namespace platform;  // key codes

constexpr int kClockWidth = 9;
constexpr std::size_t kUserKeyMenuText = 28;

using Entry = TMenuEntry;
using CheckEntry = TCheckEntry;
constexpr Entry kLine = kMenuLine;

constexpr Entry kFirstMenu[] = {kAboutEntry};

constexpr Entry kFileMenu[] = {
    kLogfileEntry,
    {"Logging ~O~ff", "", 0, cmLoggingOff},
    kBatchfileEntry,
    {"~U~serkeyfile", "F2", kbF2, cmUserKeyfile},
    {"~N~ew file", "", 0, cmNewFile},
    kCloseEntry,
    {"~S~ave", "", 0, cmSave},
    kSaveAsEntry,
    kSaveAllEntry,
    {"~R~eadme.txt", "", 0, cmReadme},
    kLine,
    {"~D~OS shell", "", 0, cmRunShell},
    {"E~x~it", "", kbAltX, cmQuit},
};

// SetRadioChecks finds the entry to mark by its command, Config.VideoMode with bit 15 set; a
// cmVideo value of another form would leave its entry unmarked.
constexpr CheckEntry kVideoMenu[] = {
    {"~2~5 Lines", cmVideo25}, {"2~8~ Lines", cmVideo28}, {"3~0~ Lines", cmVideo30},
    {"~3~4 Lines", cmVideo34}, {"~4~3 Lines", cmVideo43}, {"~5~0 Lines", cmVideo50},
};

// The Options entries between the COM-Mode and the Column submenus.
constexpr Entry kOptionsCommands[] = {
    {"Terminal~M~ode", "", kbAltM, cmLinkMode}, kPrinterEntry,
    {"~D~irectories", "", 0, cmDirectories},    {"~T~ools", "", 0, cmToolsSetup},
    {"S12-~U~serdata", "", 0, cmUserdata},
};

// Config.ColumnChoice holds one of these commands itself, as SetRadioChecks passes it on
// unchanged. The saver menu works the same way with Config.SaverChoice.
constexpr CheckEntry kColumnMenu[] = {
    {" ~8~0  Column", cmColumns80}, {"1~3~2 Column", cmColumns132}, {"1~6~0 Column", cmColumns160}};

constexpr CheckEntry kSaverMenu[] = {
    kNoSaverChoice,      {"~R~andom choice ", cmRandomSaver},
    kBlankSaverChoice,   {"~L~ife    Screen", cmLifeSaver},
    kChaoticSaverChoice, {"~A~nt Simulation", cmAntSaver},
};

// Indexed by the user key number, so it needs one label for each of the ten texts.
constexpr const char* kUserKeyParams[] = {"Alt+F1", "Alt+F2", "Alt+F3", "Alt+F4", "Alt+F5",
                                          "Alt+F6", "Alt+F7", "Alt+F8", "Alt+F9", "AltF10"};

constexpr Entry kToolLookups[] = {
    {"~R~elationinfo", "", 0, cmRelationInfo},
    {"~M~MC-Layout", "", 0, cmMmcInfo},
    {"~F~MM/SMM-Info", "", 0, cmFmmSsmInfo},
};

constexpr Entry kWindowMenu[] = {
    kTileEntry, kCascadeEntry, kLine,       {"~S~ize/Move", "", 0, cmResize},
    kZoomEntry, kNextEntry,    kCloseEntry,
};

// Entries on the bar itself that issue their command directly; the last has no visible text.
constexpr Entry kBarCommands[] = {
    kHistoryEntry,
    {"~N~ext", "", kbF6, cmNext},
    {" E~x~it", "", kbAltX, cmQuit},
    {"  ", "", 0, cmToggleClock},
};

TMenu* UserMenu(const std::array<std::string, 10>& texts) {
  TItemChain items;
  // An empty text is skipped but keeps its number: key label, key code and command all come from
  // n, not from the place in the menu. With n = 2 the entry shows "Alt+F3", answers to kbAltF1 +
  // 200h and issues cmUserKey1 + 2.
  for (std::size_t n = 0; n < texts.size(); ++n) {
    if (texts[n].empty()) continue;
    auto offset = static_cast<std::uint16_t>(n);
    items.Add(NewItem(texts[n].substr(0, kUserKeyMenuText), kUserKeyParams[n],
                      static_cast<std::uint16_t>(kbAltF1 + offset * 0x100),
                      static_cast<std::uint16_t>(cmUserKey1 + offset), hcNoContext));
  }
  return items.TakeMenu();
}

TMenu* ToolsMenu() {
  TItemChain items;
  items.Add(kToolLookups);
  // The command carries the tool's place in Config.Tools, so unnamed places leave gaps: with only
  // tools 0 and 2 named, the second entry issues cmTool1 + 2.
  for (std::size_t n = 0; n < Config.Tools.size(); ++n) {
    const std::string& name = Config.Tools[n].Name.Str();
    if (name.empty()) continue;
    items.Add(NewItem(name, "", 0, static_cast<std::uint16_t>(cmTool1 + n), hcNoContext));
  }
  return items.TakeMenu();
}

}  // namespace

TCheckMenuBar* BuildMenuBar(const TRect& screen, const std::array<std::string, 10>& userKeyTexts) {
  TItemChain bar;
  bar.Add(NewSubMenu(FilterOn ? "~\xF0~" : "~?~", hcNoContext, MenuOf(kFirstMenu)));
  bar.Add(NewSubMenu("~F~ile", hcNoContext, MenuOf(kFileMenu)));
  bar.Add(NewSubMenu("~E~dit", hcNoContext, StandardEditMenu(cmShowClipboard)));
  TMenu* options = OptionsMenu(kVideoMenu, kOptionsCommands,
                               {{"Co~l~umn...", kColumnMenu}, {"~S~creensaver...", kSaverMenu}});
  bar.Add(NewSubMenu("~O~ptions", hcNoContext, options));
  bar.Add(NewSubMenu("~U~ser", hcNoContext, UserMenu(userKeyTexts)));
  bar.Add(NewSubMenu("~T~ools", hcNoContext, ToolsMenu()));
  bar.Add(NewSubMenu("W~i~ndow", hcNoContext, MenuOf(kWindowMenu)));
  bar.Add(kBarCommands);
  TRect r(screen.a.x, screen.a.y, screen.b.x - kClockWidth, screen.a.y + 1);
  return new TCheckMenuBar(r, bar.TakeMenu());
}
