// Menu data and the drop-down box: the builders, hot letters and hot keys
// through the submenu tree, following the command set, and the box's drawing.
#include "tv/menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/tv/test_app.h"
#include "tests/tv/tv_fixture.h"
#include "tv/menu_bar.h"
#include "tv/menu_box.h"

namespace {

using platform::kbAltF1, platform::kbAltX, platform::kbF2, platform::kbF3, platform::kbF8,
    platform::kbF9;

constexpr std::uint16_t cmLogfile = 1004, cmHistory = 1003, cmUserKey1 = 1130, cmBatch = 1011;

class MenuTest : public TvTest {};

TEST_F(MenuTest, BuildersCutTextsTo31Characters) {
  std::string longName(40, 'n'), longParam(35, 'p');
  std::unique_ptr<TMenu> m(NewMenu(NewItem("~" + longName, longParam, 0, 1000, hcNoContext,
                                           NewSubMenu(longName, hcNoContext, NewMenu(nullptr)))));
  const TMenuItem* item = m->Items;
  EXPECT_EQ(item->Name, "~" + std::string(30, 'n'));
  EXPECT_EQ(item->Param, std::string(31, 'p'));
  EXPECT_EQ(item->Next->Name, std::string(31, 'n'));
  // A text of exactly 31 characters stays whole.
  std::unique_ptr<TMenuItem> exact(NewItem(std::string(31, 'x'), "", 0, 1000, hcNoContext));
  EXPECT_EQ(exact->Name.size(), 31u);
}

TEST_F(MenuTest, BuildersLinkTheTreeInOrder) {
  std::unique_ptr<TMenu> m(NewMenu(
      NewSubMenu("~F~ile", 7,
                 NewMenu(NewItem("~L~ogfile...", "F3", kbF3, cmLogfile, 8,
                                 NewLine(NewItem("E~x~it", "", kbAltX, cmQuit, hcNoContext)))),
                 NewItem("~H~istory", "", kbF8, cmHistory, hcNoContext))));
  const TMenuItem* file = m->Items;
  EXPECT_EQ(m->Default, file);
  EXPECT_EQ(file->Name, "~F~ile");
  EXPECT_EQ(file->Command, 0);
  EXPECT_EQ(file->HelpCtx, 7);
  ASSERT_NE(file->SubMenu, nullptr);
  const TMenuItem* log = file->SubMenu->Items;
  EXPECT_EQ(file->SubMenu->Default, log);
  EXPECT_EQ(log->Param, "F3");
  EXPECT_EQ(log->KeyCode, kbF3);
  EXPECT_EQ(log->Command, cmLogfile);
  EXPECT_EQ(log->HelpCtx, 8);
  const TMenuItem* line = log->Next;
  EXPECT_TRUE(line->IsSeparator());
  EXPECT_EQ(line->Command, 0);
  EXPECT_EQ(line->SubMenu, nullptr);
  EXPECT_EQ(line->Next->Name, "E~x~it");
  EXPECT_EQ(line->Next->Next, nullptr);
  const TMenuItem* history = file->Next;
  EXPECT_EQ(history->SubMenu, nullptr);
  EXPECT_EQ(history->Command, cmHistory);
  EXPECT_EQ(history->Next, nullptr);
}

TEST_F(MenuTest, NewItemStartsDisabledWhenItsCommandIs) {
  TView::DisableCommand(cmSave);
  std::unique_ptr<TMenuItem> save(NewItem("~S~ave", "", 0, cmSave, hcNoContext));
  std::unique_ptr<TMenuItem> open(NewItem("~O~pen", "", 0, cmOpen, hcNoContext));
  EXPECT_TRUE(save->Disabled);
  EXPECT_FALSE(open->Disabled);
}

TEST_F(MenuTest, UpdateMenuFollowsTheCommandSetThroughSubmenus) {
  std::unique_ptr<TMenu> m(NewMenu(
      NewSubMenu("~F~ile", hcNoContext, NewMenu(NewItem("~S~ave", "", 0, cmSave, hcNoContext)),
                 NewItem("~H~istory", "", 0, cmHistory, hcNoContext))));
  TMenuItem* save = m->Items->SubMenu->Items;
  EXPECT_FALSE(UpdateMenu(m.get()));
  TView::DisableCommand(cmSave);
  EXPECT_TRUE(UpdateMenu(m.get()));
  EXPECT_TRUE(save->Disabled);
  EXPECT_FALSE(UpdateMenu(m.get()));
  TView::EnableCommand(cmSave);
  EXPECT_TRUE(UpdateMenu(m.get()));
  EXPECT_FALSE(save->Disabled);
  // Commands above 255 cannot be disabled.
  TView::DisableCommand(cmHistory);
  EXPECT_FALSE(UpdateMenu(m.get()));
}

TEST_F(MenuTest, HotLetterIsTheMarkedCharacterInUpperCase) {
  EXPECT_EQ(HotLetter("~F~ile"), 'F');
  EXPECT_EQ(HotLetter("E~x~it"), 'X');
  EXPECT_EQ(HotLetter("No letter"), 0);
  EXPECT_EQ(HotLetter("Broken~"), 0);
  EXPECT_EQ(HotLetter(""), 0);
}

// A bar over a small tree: File with a nested submenu, a bar entry with a
// command, and a disabled submenu whose entries must not be reachable.
class MenuSearchTest : public TvTest {
 protected:
  MenuSearchTest()
      : bar(TRect(0, 0, 80, 1),
            NewMenu(NewSubMenu(
                "~F~ile", hcNoContext,
                NewMenu(NewItem(
                    "~L~ogfile...", "F3", kbF3, cmLogfile, hcNoContext,
                    NewItem("~S~ave", "F2", kbF2, cmSave, hcNoContext,
                            NewLine(NewSubMenu("~U~ser", hcNoContext,
                                               NewMenu(NewItem("key 1", "Alt+F1", kbAltF1,
                                                               cmUserKey1, hcNoContext))))))),
                NewItem("~H~istory", "", kbF8, cmHistory, hcNoContext,
                        NewSubMenu("~O~ff", hcNoContext,
                                   NewMenu(NewItem("~B~atch", "", kbF9, cmBatch, hcNoContext)),
                                   NewItem("E~x~it", "", kbAltX, cmQuit, hcNoContext)))))) {
    bar.Menu->Items->Next->Next->Disabled = true;
  }
  TMenuBar bar;
};

TEST_F(MenuSearchTest, HotKeyFindsEnabledEntriesAtAnyDepth) {
  struct Case {
    std::uint16_t key;
    std::uint16_t command;  // 0: no entry
  };
  for (Case c : {Case{kbF3, cmLogfile}, Case{kbF2, cmSave}, Case{kbAltF1, cmUserKey1},
                 Case{kbF8, cmHistory}, Case{kbAltX, cmQuit}, Case{kbF9, 0}, Case{0, 0}}) {
    SCOPED_TRACE(c.key);
    TMenuItem* p = bar.HotKey(c.key);
    EXPECT_EQ(p != nullptr ? p->Command : 0, c.command);
  }
}

TEST_F(MenuSearchTest, HotKeySkipsEntriesWhoseCommandIsDisabled) {
  TView::DisableCommand(cmSave);
  // Before the menu has heard of the change, and after.
  EXPECT_EQ(bar.HotKey(kbF2), nullptr);
  UpdateMenu(bar.Menu);
  EXPECT_EQ(bar.HotKey(kbF2), nullptr);
  EXPECT_NE(bar.HotKey(kbF3), nullptr);
}

TEST_F(MenuSearchTest, FindItemMatchesHotLettersOfEnabledEntries) {
  EXPECT_EQ(bar.FindItem('f'), bar.Menu->Items);
  EXPECT_EQ(bar.FindItem('F'), bar.Menu->Items);
  EXPECT_EQ(bar.FindItem('x')->Command, cmQuit);
  EXPECT_EQ(bar.FindItem('o'), nullptr);  // the disabled submenu
  EXPECT_EQ(bar.FindItem('l'), nullptr);  // an entry of a submenu, not of the bar
  EXPECT_EQ(bar.FindItem(0), nullptr);
}

// A drop-down box drawn on its own inside an application.
class MenuBoxTest : public TvTest {
 protected:
  MenuBoxTest()
      : menu(NewMenu(NewItem("~O~pen", "F3", kbF3, cmOpen, hcNoContext,
                             NewItem("~S~ave as...", "", 0, cmSaveAs, hcNoContext,
                                     NewLine(NewSubMenu("Su~b~", hcNoContext, NewMenu(nullptr),
                                                        NewItem("~Q~uit", "Alt+X", kbAltX, cmQuit,
                                                                hcNoContext))))))) {}

  TMenuBox* Show(const TRect& bounds) {
    auto* box = new TMenuBox(bounds, menu.get(), nullptr);
    app.Insert(box);
    return box;
  }

  std::unique_ptr<TMenu> menu;
  TTestApp app;
};

TEST_F(MenuBoxTest, DrawsAFramedListWithKeyTextsAndSubmenuMarks) {
  Show(TRect(10, 2, 80, 24));
  EXPECT_EQ(Row(2).substr(10, 17),
            " \xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF ");
  EXPECT_EQ(Row(3).substr(10, 17), " \xB3 Open     F3 \xB3 ");
  EXPECT_EQ(Row(4).substr(10, 17), " \xB3 Save as...  \xB3 ");
  EXPECT_EQ(Row(5).substr(10, 17),
            " \xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB4 ");
  EXPECT_EQ(Row(6).substr(10, 17), " \xB3 Sub       \x10 \xB3 ");
  EXPECT_EQ(Row(7).substr(10, 17), " \xB3 Quit  Alt+X \xB3 ");
  EXPECT_EQ(Row(8).substr(10, 17),
            " \xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9 ");
  // The box casts a shadow to the right and below.
  EXPECT_EQ(AttrAt(27, 3), kShadowAttr);
  EXPECT_EQ(AttrAt(28, 9), kShadowAttr);
  EXPECT_EQ(AttrAt(12, 9), kShadowAttr);
  EXPECT_NE(AttrAt(27, 2), kShadowAttr);
}

TEST_F(MenuBoxTest, ColoursShowShortcutsSelectionAndDisabledEntries) {
  TView::DisableCommand(cmSaveAs);
  TMenuBox* box = Show(TRect(10, 2, 80, 24));
  // Colour palette: menu normal 70h, disabled 78h, shortcut 74h, selected 20h,
  // selected disabled 28h, selected shortcut 24h.
  EXPECT_EQ(AttrAt(11, 3), 0x70);  // frame
  EXPECT_EQ(AttrAt(13, 3), 0x74);  // 'O'
  EXPECT_EQ(AttrAt(14, 3), 0x70);  // 'p'
  EXPECT_EQ(AttrAt(13, 4), 0x78);  // 'S' of the disabled entry: no shortcut colour
  EXPECT_EQ(AttrAt(14, 4), 0x78);
  box->Current = menu->Items;
  box->DrawView();
  EXPECT_EQ(AttrAt(11, 3), 0x70);  // the frame keeps its colour
  EXPECT_EQ(AttrAt(12, 3), 0x20);
  EXPECT_EQ(AttrAt(13, 3), 0x24);
  EXPECT_EQ(AttrAt(22, 3), 0x20);  // 'F' of "F3"
  EXPECT_EQ(AttrAt(24, 3), 0x20);
  box->Current = menu->Items->Next;
  box->DrawView();
  EXPECT_EQ(AttrAt(13, 4), 0x28);
  EXPECT_EQ(AttrAt(13, 3), 0x74);
}

TEST_F(MenuBoxTest, StaysInsideItsBoundsAndTracksEntryRows) {
  // Too close to the right and bottom edges: the box moves left and up.
  TMenuBox* box = Show(TRect(70, 20, 80, 25));
  EXPECT_EQ(box->GetBounds(), TRect(63, 18, 80, 25));
  EXPECT_EQ(box->GetItemRect(menu->Items), TRect(2, 1, 15, 2));
  EXPECT_EQ(box->GetItemRect(menu->Items->Next->Next->Next->Next), TRect(2, 5, 15, 6));
}

TEST_F(MenuBoxTest, EmptyMenuGivesTheSmallestBox) {
  std::unique_ptr<TMenu> empty(NewMenu(nullptr));
  auto* box = new TMenuBox(TRect(0, 1, 80, 24), empty.get(), nullptr);
  app.Insert(box);
  EXPECT_EQ(box->GetBounds(), TRect(0, 1, 10, 3));
  // Keys find nothing to move to or choose; Esc leaves.
  for (std::uint16_t k : {platform::kbDown, platform::kbEnd, platform::kbEnter, platform::kbEsc})
    input.PushKey(k);
  EXPECT_EQ(box->Execute(), 0);
}

}  // namespace
