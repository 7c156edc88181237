// List viewers and list boxes: items drawn in columns with the focused one
// in its colour, navigation keys and the scroll bar, selection by Space and
// double click (which a subclass may take first), and the list box record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/tv/control_fixture.h"
#include "tv/app_palette.h"
#include "tv/input_line.h"
#include "tv/list_box.h"
#include "tv/scroll_bar.h"
#include "tv/string_collection.h"

using namespace platform;

namespace {

// Counts the cmListItemSelected broadcasts its owner passes on.
class TSelectionRecorder : public TView {
 public:
  TSelectionRecorder() : TView(TRect(0, 0, 0, 0)) { EventMask = evBroadcast; }
  void HandleEvent(TEvent& event) override {
    if (event.what == evBroadcast && event.message.command == cmListItemSelected)
      From.push_back(event.message.infoPtr);
  }
  std::vector<void*> From;
};

class ListViewerTest : public ControlTest {
 protected:
  ListViewerTest() {
    for (int i = 0; i < 20; ++i)
      items.Insert("item" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    dialog->Insert(recorder);
    dialog->Insert(bar);
    dialog->Insert(list);
    list->NewList(&items);
    app.DeskTop->Select();  // as in a running program, events reach the desktop
    Show();
    list->Select();
  }
  // Hidden first, the dialog is not drawn while it is taken apart.
  ~ListViewerTest() override { dialog->Hide(); }

  // Text of row y of the list on the screen, over its width.
  std::string ListRow(const TView& v, int y) const {
    TPoint p = At(v, 0, y);
    return Row(p.y).substr(static_cast<std::size_t>(p.x), static_cast<std::size_t>(v.Size.x));
  }
  std::uint8_t ListAttr(const TView& v, int x, int y) const {
    TPoint p = At(v, x, y);
    return AttrAt(p.x, p.y);
  }
  TEvent Send(TView& v, std::uint16_t key) {
    TEvent e = MakeKeyEvent(key);
    v.HandleEvent(e);
    return e;
  }

  TCollection<std::string> items;
  TSelectionRecorder* recorder = new TSelectionRecorder;
  TScrollBar* bar = new TScrollBar(TRect(20, 2, 21, 7));
  TListBox* list = new TListBox(TRect(2, 2, 20, 7), 1, bar);  // 5 rows
  const TPalette& pal = AppColorPalette();
};

TEST_F(ListViewerTest, ShowsItsItemsWithTheFocusedOneInTheFocusedColour) {
  EXPECT_EQ(ListRow(*list, 0), " item00           ");
  EXPECT_EQ(ListRow(*list, 4), " item04           ");
  EXPECT_EQ(ListAttr(*list, 1, 0), pal[58]);  // focused
  EXPECT_EQ(ListAttr(*list, 1, 1), pal[57]);  // normal
  EXPECT_EQ(ListAttr(*list, 17, 1), pal[57]);
  // Not selected, the focused item shows as selected only.
  auto* line = new TInputLine(TRect(2, 9, 12, 10), 5);
  dialog->Insert(line);
  line->Select();
  EXPECT_EQ(ListAttr(*list, 1, 0), pal[59]);
  EXPECT_EQ(ListAttr(*list, 1, 1), pal[57]);
}

TEST_F(ListViewerTest, AnEmptyListSaysSo) {
  list->NewList(nullptr);
  EXPECT_EQ(list->Range, 0);
  EXPECT_EQ(ListRow(*list, 0), " <empty>          ");
  EXPECT_EQ(ListAttr(*list, 1, 0), pal[57]);
}

TEST_F(ListViewerTest, ColumnsRunDownThenAcrossWithADivider) {
  auto* wide = new TListBox(TRect(2, 8, 22, 11), 2, nullptr);  // 3 rows, columns of 11
  dialog->Insert(wide);
  wide->NewList(&items);
  EXPECT_EQ(ListRow(*wide, 0), " item00   \xB3 item03  ");
  EXPECT_EQ(ListRow(*wide, 2), " item02   \xB3 item05  ");
  EXPECT_EQ(ListAttr(*wide, 10, 0), pal[60]);
  Send(*wide, kbRight);
  EXPECT_EQ(wide->Focused, 3);
  Send(*wide, kbRight);
  Send(*wide, kbRight);  // past the page: the columns move on
  EXPECT_EQ(wide->Focused, 9);
  EXPECT_EQ(wide->TopItem, 6);
  EXPECT_EQ(ListRow(*wide, 0), " item06   \xB3 item09  ");
}

TEST_F(ListViewerTest, NavigationKeysMoveTheFocusWithinTheRange) {
  struct Case {
    std::uint16_t key;
    int focused;  // from item 7 with items 5..9 in view
    int top;
  };
  const Case cases[] = {
      {kbUp, 6, 5},   {kbDown, 8, 5}, {kbPgUp, 2, 2},     {kbPgDn, 12, 8},
      {kbHome, 5, 5}, {kbEnd, 9, 5},  {kbCtrlPgUp, 0, 0}, {kbCtrlPgDn, 19, 15},
  };
  for (const Case& c : cases) {
    list->FocusItem(0);
    list->FocusItem(9);
    list->FocusItem(7);
    ASSERT_EQ(list->TopItem, 5);
    TEvent e = Send(*list, c.key);
    EXPECT_EQ(e.what, evNothing) << c.key;
    EXPECT_EQ(list->Focused, c.focused) << c.key;
    EXPECT_EQ(list->TopItem, c.top) << c.key;
    EXPECT_EQ(bar->Value, c.focused) << c.key;
  }
  list->FocusItem(0);
  Send(*list, kbUp);
  EXPECT_EQ(list->Focused, 0);
  list->FocusItem(19);
  Send(*list, kbPgDn);
  EXPECT_EQ(list->Focused, 19);
  EXPECT_EQ(ListRow(*list, 4), " item19           ");
  // Left and Right belong to lists of several columns.
  EXPECT_EQ(Send(*list, kbLeft).what, evKeyDown);
}

TEST_F(ListViewerTest, SpaceSelectsTheFocusedItemAndEnterIsLeftToTheDialog) {
  list->FocusItem(3);
  EXPECT_EQ(Send(*list, kbSpace).what, evNothing);
  EXPECT_EQ(recorder->From, std::vector<void*>{list});
  EXPECT_EQ(list->Focused, 3);
  EXPECT_EQ(Send(*list, kbEnter).what, evKeyDown);
  EXPECT_EQ(recorder->From.size(), 1u);
}

TEST_F(ListViewerTest, TheScrollBarFollowsTheFocusAndTheFocusTheBar) {
  EXPECT_EQ(bar->Max, 19);
  EXPECT_EQ(bar->PgStep, 4);
  bar->SetValue(15);
  EXPECT_EQ(list->Focused, 15);
  EXPECT_EQ(list->TopItem, 11);
  EXPECT_EQ(ListRow(*list, 4), " item15           ");
  list->SetRange(3);
  EXPECT_EQ(list->Focused, 2);
  EXPECT_EQ(bar->Max, 2);
  EXPECT_EQ(bar->Value, 2);
}

// The wheel moves the focus three items a notch, as its scroll bar would.
TEST_F(ListViewerTest, TheWheelMovesTheFocusUnderThePointer) {
  auto wheel = [&](int notch) {
    platform::InputEvent e;
    e.Kind = platform::InputKind::MouseWheel;
    TPoint at = At(*list, 2, 1);
    e.X = at.x;
    e.Y = at.y;
    e.Wheel = notch;
    input.Push(e);
    Pump();
  };
  wheel(1);
  EXPECT_EQ(list->Focused, 3);
  EXPECT_EQ(bar->Value, 3);
  for (int i = 0; i < 10; ++i) wheel(1);
  EXPECT_EQ(list->Focused, 19);
  wheel(-1);
  EXPECT_EQ(list->Focused, 16);
}

TEST_F(ListViewerTest, AClickFocusesAndADoubleClickSelects) {
  PushClick(At(*list, 4, 3));
  TEvent e;
  app.GetEvent(e);
  app.HandleEvent(e);
  EXPECT_EQ(list->Focused, 3);
  EXPECT_TRUE(recorder->From.empty());
  PushClick(At(*list, 4, 3));  // the same place at once: a double click
  app.GetEvent(e);
  EXPECT_TRUE(e.mouse.eventFlags & meDoubleClick);
  app.HandleEvent(e);
  EXPECT_EQ(recorder->From, std::vector<void*>{list});
  // A click below the last item focuses the last one.
  list->NewList(&items);
  list->SetRange(2);
  PushClick(At(*list, 4, 4));
  app.GetEvent(e);
  app.HandleEvent(e);
  EXPECT_EQ(list->Focused, 1);
}

// Like a list box that ends its dialog with OK on a double click.
class TOkListBox : public TListBox {
 public:
  using TListBox::TListBox;
  void HandleEvent(TEvent& event) override {
    if (event.what == evMouseDown && (event.mouse.eventFlags & meDoubleClick)) {
      PutEvent(MakeCommandEvent(evCommand, cmOK));
      ClearEvent(event);
      return;
    }
    TListBox::HandleEvent(event);
  }
};

TEST_F(ListViewerTest, ASubclassSeesTheDoubleClickBeforeTheList) {
  auto* ok = new TOkListBox(TRect(22, 2, 36, 7), 1, nullptr);
  dialog->Insert(ok);
  ok->NewList(&items);
  PushClick(At(*ok, 2, 2));
  PushClick(At(*ok, 2, 2));
  EXPECT_EQ(Run(), cmOK);
  EXPECT_EQ(ok->Focused, 2);
  EXPECT_TRUE(recorder->From.empty());
}

TEST_F(ListViewerTest, TheRecordNamesTheCollectionAndTheFocusedEntry) {
  EXPECT_EQ(list->DataSize(), sizeof(TListBoxRec));
  list->FocusItem(4);
  // The record may sit at any offset of a dialog's record.
  alignas(8) unsigned char raw[1 + sizeof(TListBoxRec)] = {};
  list->GetData(raw + 1);
  TListBoxRec rec;
  std::memcpy(&rec, raw + 1, sizeof rec);
  EXPECT_EQ(rec.items, &items);
  EXPECT_EQ(rec.selection, 4);

  TStringCollection other;
  for (const char* s : {"zulu", "alpha", "mike"}) other.Insert(s);
  TListBoxRec in{&other, 1};
  std::memcpy(raw + 1, &in, sizeof in);
  list->SetData(raw + 1);
  EXPECT_EQ(list->List(), &other);
  EXPECT_EQ(list->Range, 3);
  EXPECT_EQ(list->Focused, 1);
  EXPECT_EQ(ListRow(*list, 1), " mike             ");
  EXPECT_EQ(ListRow(*list, 3), "                  ");
  // A selection outside the list is brought inside it.
  in.selection = 99;
  list->SetData(&in);
  EXPECT_EQ(list->Focused, 2);
}

// A viewer of long texts, to see the horizontal bar cut them.
class TLongViewer : public TListViewer {
 public:
  TLongViewer(const TRect& r, TScrollBar* h) : TListViewer(r, 1, h, nullptr) { SetRange(2); }
  std::string GetText(int item, int maxLen) override {
    return std::string(item == 0 ? "0123456789abcdef" : "short")
        .substr(0, static_cast<std::size_t>(maxLen));
  }
};

TEST_F(ListViewerTest, TheHorizontalBarShiftsTheTexts) {
  auto* h = new TScrollBar(TRect(22, 8, 32, 9));
  dialog->Insert(h);
  auto* v = new TLongViewer(TRect(22, 5, 32, 7), h);
  dialog->Insert(v);
  EXPECT_EQ(h->PgStep, 10);
  h->SetParams(6, 0, 10, 10, 1);
  EXPECT_EQ(ListRow(*v, 0), " 6789abcde");
  EXPECT_EQ(ListRow(*v, 1), "          ");
}

}  // namespace
