/*
 * Builds the menu bar from constant tables and marks the entries of the current settings. Plain
 * commands and check entries have separate tables, and the chain takes submenus and bar items in
 * the order they are to appear. Marking is a second step, done once the bar exists and the
 * settings are loaded.
 */
#include "basic/basic_menu_bar.h"

#include "app/menu_entries.h"
#include "app/options_menu.h"
#include "basic/basic_video.h"
#include "core/basic_commands.h"
#include "core/commands.h"
#include "core/program_state.h"
#include "platform/key_codes.h"
#include "tv/menu_chain.h"

namespace {

using namespace platform;  // key codes

constexpr TMenuEntry kFirstMenu[] = {kAboutEntry};

constexpr TMenuEntry kFileMenu[] = {
    kLogfileEntry,
    kBatchfileEntry,
    {"~N~ew Batchfile", "", 0, cmNewFile},
    {"~F~orce Batch", "F7", kbF7, cmBasicForce},
    kCloseEntry,
    {"~S~ave", "F2", kbF2, cmSave},
    kSaveAsEntry,
    kSaveAllEntry,
    kMenuLine,
    {"~D~OS shell", "", 0, cmDosShell},
    {"E~x~it", "Alt+X", kbAltX, cmQuit},
};

// These numbers have to agree with what BasicVideoCommand returns, since the mark for the current
// mode is set by that command.
constexpr TCheckEntry kVideoMenu[] = {
    {"~2~5 Lines", 1510}, {"2~8~ Lines", 1511}, {"3~0~ Lines", 1512}, {"~3~4 Lines", 1513},
    {"~4~3 Lines", 1514}, {"~5~0 Lines", 1515}, {"~6~0 Lines", 1516},
};

constexpr TMenuEntry kOptionsCommands[] = {
    {"Terminal~M~ode", "", 0, cmBasicLinkMode},
    kPrinterEntry,
};

constexpr TCheckEntry kSaverMenu[] = {
    kNoSaverChoice,
    kBlankSaverChoice,
    kChaoticSaverChoice,
};

constexpr TMenuEntry kWindowMenu[] = {
    kTileEntry,
    kCascadeEntry,
    {"Cl~o~se all", "", 0, cmCloseAll},
    kMenuLine,
    {"~S~ize/Move", "Shift+F5", kbShiftF5, cmResize},
    kZoomEntry,
    kNextEntry,
    {"~P~revious", "Shift+F6", kbShiftF6, cmPrev},
    kCloseEntry,
};

// The same command and key as Exit in the File menu, but with an empty key text.
constexpr TMenuEntry kBarCommands[] = {
    kHistoryEntry,
    {"  E~x~it", "", kbAltX, cmQuit},
};

// A mode added to kBasicVideoModes without a menu entry stops the build; only the counts are
// compared (seven entries here), not the order.
static_assert(std::size(kVideoMenu) == kBasicVideoModes.size());

}  // namespace

TCheckMenuBar* BuildBasicMenuBar(const TRect& screen) {
  TItemChain bar;
  bar.Add(NewSubMenu("~\xF0~", hcNoContext, MenuOf(kFirstMenu)));
  bar.Add(NewSubMenu("~F~ile", hcNoContext, MenuOf(kFileMenu)));
  bar.Add(NewSubMenu("~E~dit", hcNoContext, StandardEditMenu(cmShowClipboard)));
  TMenu* options = OptionsMenu(kVideoMenu, kOptionsCommands, {{"~S~creensaver...", kSaverMenu}});
  bar.Add(NewSubMenu("~O~ptions", hcNoContext, options));
  bar.Add(NewSubMenu("W~i~ndow", hcNoContext, MenuOf(kWindowMenu)));
  bar.Add(kBarCommands);
  // One row high: a screen from (0, 0) to (80, 25) gives a bar from (0, 0) to (80, 1).
  return new TCheckMenuBar(TRect(screen.a.x, screen.a.y, screen.b.x, screen.a.y + 1),
                           bar.TakeMenu());
}

// Only sets marks. Code that changes a setting clears the old mark itself, as TBasicApp does for
// the saver and the video mode.
void SetBasicRadioChecks(TCheckMenuBar& bar) {
  bar.SetCheck(Config.ComMode);
  bar.SetCheck(Config.SaverChoice);
  bar.SetCheck(BasicVideoCommand(Config.VideoMode));
}
