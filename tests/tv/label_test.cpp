// Labels: the hot key or a click focuses the linked control, and the label
// lights up while its control has the focus.
#include "tv/label.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "tests/tv/control_fixture.h"
#include "tv/app_palette.h"
#include "tv/button.h"
#include "tv/input_line.h"

namespace {

// Application palette entries of the grey dialog's labels.
constexpr int kLabelNormal = 38, kLabelSelected = 39, kLabelShortcut = 40;

// Two labelled input lines and a default button. The button matters because, unlike an input line,
// it leaves plain letters to the rest of the dialog.
class LabelTest : public ControlTest {
 protected:
  LabelTest() {
    name = new TInputLine(TRect(10, 2, 30, 3), 20);
    city = new TInputLine(TRect(10, 4, 30, 5), 20);
    ok = new TButton(TRect(2, 7, 12, 9), "O~K~", cmOK, bfDefault);
    nameLabel = new TLabel(TRect(2, 2, 10, 3), "~N~ame", name);
    cityLabel = new TLabel(TRect(2, 4, 10, 5), "~C~ity", city);
    // The list type is spelled out because the pointers have different types and the loop needs
    // one common base.
    for (TView* v : std::initializer_list<TView*>{name, nameLabel, city, cityLabel, ok})
      dialog->Insert(v);
    Show();
    // The tests rely on starting with the focus in name.
    name->Select();
  }
  std::uint8_t LabelAttr(const TLabel& l, int x) const {
    TPoint p = At(l, x, 0);
    return AttrAt(p.x, p.y);
  }

  TInputLine* name = nullptr;
  TInputLine* city = nullptr;
  TButton* ok = nullptr;
  TLabel* nameLabel = nullptr;
  TLabel* cityLabel = nullptr;
};

TEST_F(LabelTest, AltHotLetterFocusesTheLinkedControl) {
  TEvent e = Key(platform::kbAltC);
  EXPECT_EQ(e.what, evNothing);
  EXPECT_EQ(dialog->Current, city);
  EXPECT_TRUE(city->GetState(sfFocused));
}

TEST_F(LabelTest, PlainLetterFocusesOnlyWhenTheFocusedControlLeavesIt) {
  // The same letter is sent twice: an input line consumes it as text, while a focused button lets
  // it reach the label.
  Key('c');
  EXPECT_EQ(dialog->Current, name) << "the focused input line takes the letter";
  EXPECT_EQ(name->Data, "c");

  ok->Select();
  Key('c');
  EXPECT_EQ(dialog->Current, city);
}

TEST_F(LabelTest, AClickOnTheLabelFocusesTheLinkedControl) {
  // Moves the focus away first, since name already has it and the click would otherwise prove
  // nothing.
  city->Select();
  TPoint p = At(*nameLabel, 3, 0);
  PushClick(p);
  Pump();
  EXPECT_EQ(dialog->Current, name);
}

TEST_F(LabelTest, LightsUpWhileItsControlHasTheFocus) {
  const TPalette& pal = AppColorPalette();
  // The tildes only mark the hot letter and are not drawn: one blank, four letters and three
  // blanks fill the label's 8 cells.
  EXPECT_EQ(Row(At(*nameLabel, 0, 0).y).substr(2, 8), " Name   ");
  EXPECT_TRUE(nameLabel->Light);
  EXPECT_EQ(LabelAttr(*nameLabel, 2), pal[kLabelSelected]);
  // Cell 1 holds the hot letter, which keeps its own colour while the label is lit; cell 2 is
  // ordinary text.
  EXPECT_EQ(LabelAttr(*nameLabel, 1), pal[kLabelShortcut]);
  EXPECT_EQ(LabelAttr(*cityLabel, 2), pal[kLabelNormal]);

  city->Select();
  EXPECT_FALSE(nameLabel->Light);
  EXPECT_TRUE(cityLabel->Light);
  EXPECT_EQ(LabelAttr(*nameLabel, 2), pal[kLabelNormal]);
  EXPECT_EQ(LabelAttr(*cityLabel, 2), pal[kLabelSelected]);
}

TEST_F(LabelTest, ALinkThatCannotBeSelectedStaysUnfocused) {
  // Clears this one option and keeps the others, so the label's hot key meets a control that
  // refuses the focus.
  city->Options &= static_cast<std::uint16_t>(~ofSelectable);
  Key(platform::kbAltC);
  EXPECT_EQ(dialog->Current, name);
  // A label may have no control at all; its hot key must then leave the focus where it is.
  auto* caption = new TLabel(TRect(2, 10, 10, 11), "~Z~ero", nullptr);
  dialog->Insert(caption);
  Key(platform::kbAltZ);
  EXPECT_EQ(dialog->Current, name);
}

}  // namespace
