// The console's menu bar: its place, the bar entries and their titles, hot
// keys and key texts, the User and Tools menus built from the user keys and
// the settings, and the radio-group marks of a rebuilt bar.
#include "app/console_menu_bar.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/radio_checks.h"
#include "core/batch_state.h"
#include "core/commands.h"
#include "core/program_state.h"
#include "tests/tv/test_app.h"
#include "tests/tv/tv_fixture.h"

namespace {

using namespace platform;  // key codes, mouse buttons and input kinds

using UserKeys = std::array<std::string, 10>;

// Walks one menu level in link order without descending into submenus. Separator lines add an
// empty string, so positions in the result match positions in the menu. A menu whose Items is null
// gives an empty vector, but menu itself must not be null.
std::vector<std::string> Names(const TMenu* menu) {
  std::vector<std::string> names;
  for (const TMenuItem* p = menu->Items; p != nullptr; p = p->Next) names.push_back(p->Name);
  return names;
}

// The submenu of the bar entry titled title.
const TMenu* SubMenuOf(const TMenuBar& bar, const std::string& title) {
  // Titles are compared with their tilde marks, so a caller asks for "~F~ile", not "File". An
  // unknown title gives null, which a test must check before using the result unless it relies on
  // the entry being there.
  for (const TMenuItem* p = bar.Menu->Items; p != nullptr; p = p->Next)
    if (p->Name == title) return p->SubMenu;
  return nullptr;
}

// The bar is built from global state, so the state is reset both before and after each test. A
// test writes FilterOn and Config first and then calls Build; a bar that already exists is not
// expected to follow later changes.
class ConsoleMenuBarTest : public TvTest {
 protected:
  ConsoleMenuBarTest() {
    ResetProgramState();
    ResetBatchState();
  }
  ~ConsoleMenuBarTest() override {
    ResetProgramState();
    ResetBatchState();
  }

  // Takes ownership of the raw pointer that BuildMenuBar returns. With no argument all ten user
  // keys are empty strings, which leaves the User menu empty.
  std::unique_ptr<TCheckMenuBar> Build(const UserKeys& keys = {}) {
    return std::unique_ptr<TCheckMenuBar>(BuildMenuBar(TRect(0, 0, 80, 25), keys));
  }
};

TEST_F(ConsoleMenuBarTest, LiesInTheTopRowLeavingNineColumnsForTheClock) {
  // Two widths show that the nine columns are taken off the right end rather than the width being
  // fixed: 80 gives 71 and 132 gives 123.
  for (int width : {80, 132}) {
    std::unique_ptr<TCheckMenuBar> bar(BuildMenuBar(TRect(0, 0, width, 43), {}));
    EXPECT_EQ(bar->Origin.x, 0);
    EXPECT_EQ(bar->Origin.y, 0);
    EXPECT_EQ(bar->Size.x, width - 9);
    EXPECT_EQ(bar->Size.y, 1);
  }
}

TEST_F(ConsoleMenuBarTest, BarEntriesInOrderWithTheFirstTitleShowingTheFilter) {
  for (bool filter : {true, false}) {
    FilterOn = filter;
    std::vector<std::string> expected = {filter ? "~\xF0~" : "~?~",
                                         "~F~ile",
                                         "~E~dit",
                                         "~O~ptions",
                                         "~U~ser",
                                         "~T~ools",
                                         "W~i~ndow",
                                         "~H~istory",
                                         "~N~ext",
                                         " E~x~it",
                                         "  "};
    // The temporary bar lives until the end of the full expression, and Names returns copies, so
    // the comparison never reads a deleted menu.
    EXPECT_EQ(Names(Build()->Menu), expected) << "FilterOn " << filter;
  }
}

TEST_F(ConsoleMenuBarTest, OptionsHoldTheRadioGroupsAndCommands) {
  auto bar = Build();
  const TMenu* options = SubMenuOf(*bar, "~O~ptions");
  ASSERT_NE(options, nullptr);
  std::vector<std::string> expected = {"~V~ideomode",      "~C~OM-Mode",    "Terminal~M~ode",
                                       "~P~rinter ON/OFF", "~D~irectories", "~T~ools",
                                       "S12-~U~serdata",   "Co~l~umn...",   "~S~creensaver..."};
  EXPECT_EQ(Names(options), expected);
}

TEST_F(ConsoleMenuBarTest, ComModeEntriesComeInFourGroupsOfThree) {
  auto bar = Build();
  // Found by position, as the second entry of Options. Moving "~C~OM-Mode" in that menu would make
  // this test read another entry.
  const TMenuItem* comMode = SubMenuOf(*bar, "~O~ptions")->Items->Next;
  std::vector<std::uint16_t> commands;
  for (const TMenuItem* p = comMode->SubMenu->Items; p != nullptr; p = p->Next)
    commands.push_back(p->Command);
  // The zeros are the separators between the groups, so twelve commands and three separators make
  // fifteen values. Within a group the command rises by one from its first value.
  std::vector<std::uint16_t> expected = {0xFF00, 0xFF01, 0xFF02, 0, 0xFF10, 0xFF11, 0xFF12, 0,
                                         0xFF80, 0xFF81, 0xFF82, 0, 0xFF90, 0xFF91, 0xFF92};
  EXPECT_EQ(commands, expected);
  EXPECT_EQ(comMode->SubMenu->Items->Name, "  COM1 1200 7E1");
}

TEST_F(ConsoleMenuBarTest, CheckEntriesStartUnmarkedWithTheirMarkColumn) {
  auto bar = Build();
  struct Case {
    std::uint16_t command;
    const char* name;
  };
  // The two leading blanks of each name are the column where a radio mark would go. SetRadioChecks
  // has not run here, so they must still be blank.
  const Case cases[] = {
      {cmVideo25, "  ~2~5 Lines"},        {cmVideo50, "  ~5~0 Lines"},
      {0xFF92, "  COM2 9600 8N1"},        {cmColumns80, "  ~8~0  Column"},
      {cmColumns160, "  1~6~0 Column"},   {cmRandomSaver, "  ~R~andom choice "},
      {cmAntSaver, "  ~A~nt Simulation"},
  };
  for (const Case& c : cases) {
    // The search starts at the bar and reaches nested menus: 0xFF92 is two levels down, under
    // Options and then COM-Mode.
    const TMenuItem* p = TCheckMenuBar::FindItem(bar->Menu, c.command);
    ASSERT_NE(p, nullptr) << c.command;
    EXPECT_EQ(p->Name, c.name);
  }
}

TEST_F(ConsoleMenuBarTest, HotKeysIssueTheirCommandsWithTheirKeyTexts) {
  UserKeys keys;
  // All ten keys need a text, because an empty key gets no menu entry and its hot key would then
  // find nothing.
  keys.fill("key text");
  auto bar = Build(keys);
  struct Case {
    std::uint16_t key;
    std::uint16_t command;
    const char* param;  // key text of the entry; nullptr for an entry on the bar
  };
  // An empty param still demands an empty key text, while nullptr skips the check. User key
  // commands count from zero, so the ninth key, Alt+F9, issues cmUserKey1 + 8.
  const Case cases[] = {
      {kbF3, cmLogfile, "F3"},
      {kbF4, cmBatchfile, "F4"},
      {kbF2, cmUserKeyfile, "F2"},
      {kbEsc, cmClose, "ESC"},
      {kbAltX, cmQuit, ""},
      {kbShiftDel, cmCut, "Shift+Del"},
      {kbCtrlIns, cmCopy, "Ctrl+Ins"},
      {kbShiftIns, cmPaste, "Shift+Ins"},
      {kbCtrlDel, cmClear, "Ctrl+Del"},
      {kbAltM, cmLinkMode, ""},
      {kbF5, cmZoom, "F5"},
      {kbF6, cmNext, "F6"},
      {kbF8, cmHistory, nullptr},
      {kbAltF1, cmUserKey1, "Alt+F1"},
      {0x7000, cmUserKey1 + 8, "Alt+F9"},
      {kbAltF10, cmUserKey1 + 9, "AltF10"},
  };
  for (const Case& c : cases) {
    const TMenuItem* p = bar->HotKey(c.key);
    ASSERT_NE(p, nullptr) << std::hex << c.key;
    EXPECT_EQ(p->Command, c.command) << std::hex << c.key;
    if (c.param != nullptr) {
      EXPECT_EQ(p->Param, c.param) << std::hex << c.key;
    }
  }
}

TEST_F(ConsoleMenuBarTest, UserMenuShowsTheFirst28CharactersOfEachDefinedKey) {
  UserKeys keys;
  keys[0] = "DISPLAY-ALARM-STATUS:SUBSYSTEM=ALL,LONG;";  // 40 characters
  keys[9] = "LAST";
  auto bar = Build(keys);
  const TMenu* user = SubMenuOf(*bar, "~U~ser");
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(Names(user), (std::vector<std::string>{"DISPLAY-ALARM-STATUS:SUBSYST", "LAST"}));
  // Second in the menu but tenth among the keys: the eight empty keys between are skipped, yet
  // command and hot key still follow the index in the array, here 9, and not the position in the
  // menu.
  const TMenuItem* last = user->Items->Next;
  EXPECT_EQ(last->Command, cmUserKey1 + 9);
  EXPECT_EQ(last->KeyCode, kbAltF10);
  EXPECT_EQ(bar->HotKey(kbAltF2), nullptr) << "an undefined key has no entry";
}

TEST_F(ConsoleMenuBarTest, WithoutUserKeysAndToolsOnlyTheLookUpsAreOffered) {
  auto bar = Build();
  // The User submenu exists even with no keys defined; it is its item list that is null.
  EXPECT_EQ(SubMenuOf(*bar, "~U~ser")->Items, nullptr);
  EXPECT_EQ(Names(SubMenuOf(*bar, "~T~ools")),
            (std::vector<std::string>{"~R~elationinfo", "~M~MC-Layout", "~F~MM/SMM-Info"}));
}

TEST_F(ConsoleMenuBarTest, NamedToolsFollowTheLookUps) {
  // Slots 2 and 9 are named and the others left blank. Blank slots get no entry, and a tool's
  // command is cmTool1 plus its slot, so "Archiver" keeps cmTool1 + 9 although it is the fifth
  // entry.
  Config.Tools[2].Name.Assign("Grep");
  Config.Tools[9].Name.Assign("Archiver");
  auto bar = Build();
  const TMenu* tools = SubMenuOf(*bar, "~T~ools");
  EXPECT_EQ(Names(tools), (std::vector<std::string>{"~R~elationinfo", "~M~MC-Layout",
                                                    "~F~MM/SMM-Info", "Grep", "Archiver"}));
  EXPECT_EQ(TCheckMenuBar::FindItem(bar->Menu, cmTool1 + 2)->Name, "Grep");
  EXPECT_EQ(TCheckMenuBar::FindItem(bar->Menu, cmTool1 + 9)->Name, "Archiver");
}

TEST_F(ConsoleMenuBarTest, RadioChecksMarkTheFourSettingsAfterEachRebuild) {
  Config.ComMode = 0xFF81;
  Config.SaverChoice = cmLifeSaver;
  Config.ColumnChoice = cmColumns132;
  // ComMode, SaverChoice and ColumnChoice hold the menu command itself, but VideoMode holds a mode
  // number that has to be translated: 0x1103 marks cmVideo43.
  Config.VideoMode = 0x1103;
  const std::uint16_t marked[] = {0xFF81, cmLifeSaver, cmColumns132, cmVideo43};
  // Holds at least one other entry from each radio group. 0xFF01 differs from the chosen 0xFF81 in
  // a single bit, so a comparison of the low digits alone would mark it wrongly.
  const std::uint16_t unmarked[] = {0xFF90, cmRandomSaver, cmColumns80, cmVideo28, 0xFF01};
  for (bool filter : {true, false}) {
    FilterOn = filter;
    auto bar = Build();
    // A new bar starts without marks, so this call has to follow each build.
    SetRadioChecks(*bar);
    for (std::uint16_t c : marked) EXPECT_TRUE(bar->IsChecked(c)) << std::hex << c;
    for (std::uint16_t c : unmarked) EXPECT_FALSE(bar->IsChecked(c)) << std::hex << c;
  }
}

TEST_F(ConsoleMenuBarTest, RadioChecksOfAnEmptySettingsRecordChangeNothing) {
  Config = TConfigRec{};
  auto bar = Build();
  SetRadioChecks(*bar);
  for (std::uint16_t c : {std::uint16_t{cmVideo25}, std::uint16_t{cmColumns80},
                          std::uint16_t{cmNoSaver}, std::uint16_t{0xFF00}})
    EXPECT_FALSE(bar->IsChecked(c)) << std::hex << c;
  const TMenu* file = SubMenuOf(*bar, "~F~ile");
  // Separators carry command 0, as the COM-Mode list shows, so a search for an empty setting could
  // land on one. The eleventh File entry is such a line, and a mark written into its name would
  // turn it into a visible entry.
  EXPECT_EQ(Names(file)[10], "") << "the File menu's line stays a line";
}

// An application that presses Esc for the operator whenever a menu waits for
// input the test did not script.
class MenuApp : public TTestApp {
 public:
  void Idle() override {
    TTestApp::Idle();
    // The cast limits the Esc to times when a menu is the current view; it gives null for any
    // other view and for no view at all.
    if (dynamic_cast<TMenuView*>(Current) != nullptr) PutEvent(MakeKeyEvent(kbEsc));
  }
};

TEST_F(ConsoleMenuBarTest, TheBarIsDrawnAndItsBlankEntryToggledByAClick) {
  MenuApp app;
  // release() hands the bar over to the application. Without it the temporary unique_ptr would
  // delete the bar at the end of this statement while the application still uses it.
  app.SetMenuBar(Build().release());
  std::string row = "  \xF0  File  Edit  Options  User  Tools  Window  History  Next   Exit ";
  // The bar is 71 columns wide on an 80-column screen. The titles take 68 of them, so three blanks
  // follow, and the click below lands in column 69.
  EXPECT_EQ(Row(0).substr(0, 71), row + std::string(71 - row.size(), ' '));
  // The blank entry lies just right of " Exit ", before the clock's columns.
  int blank = static_cast<int>(row.size()) + 1;
  input.PushMouse(InputKind::MouseDown, blank, 0, mbLeftButton);
  input.PushMouse(InputKind::MouseUp, blank, 0, 0);
  TEvent e;
  app.GetEvent(e);
  // Press and release are both queued beforehand because the menu reads the release itself while
  // it handles the press. The chosen command is then posted as a new event, which the next
  // GetEvent fetches.
  app.HandleEvent(e);
  TEvent next;
  app.GetEvent(next);
  EXPECT_EQ(next.what, evCommand);
  EXPECT_EQ(next.message.command, cmToggleClock);
}

}  // namespace
