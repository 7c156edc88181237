// Input lines: editing keys and their effect on the text, the cursor and the
// selection; the maximum length; overwrite mode; scrolling with its arrows;
// the mouse; the clipboard keys; and the length-prefixed data record.
#include "tv/input_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tv/control_fixture.h"
#include "tv/app_palette.h"
#include "tv/editor.h"

namespace {

using platform::InputKind;
using platform::kbLeftShift;

// One key press as Key takes it: the code and the shift state. A typed character uses its own byte
// value as the code, and shift stays 0 unless a stroke names it, so most strokes need only a code.
struct Stroke {
  std::uint16_t code;
  std::uint8_t shift = 0;
};

// The keys that type text.
std::vector<Stroke> Type(const std::string& text) {
  std::vector<Stroke> keys;
  // The cast through unsigned char comes first because char may be signed: '\x82' would then widen
  // to 0xFF82 instead of 0x82 and no longer be the code of a character.
  for (char c : text) keys.push_back({static_cast<std::uint16_t>(static_cast<unsigned char>(c))});
  return keys;
}

// Gives a braced list a type, since a bare one cannot be an operand of +; Keys({kEnd}) + Type("!")
// is End followed by the character.
std::vector<Stroke> Keys(std::initializer_list<Stroke> keys) { return keys; }

// Takes a by value, so the append works on a copy and the order of the presses is left operand
// first.
std::vector<Stroke> operator+(std::vector<Stroke> a, const std::vector<Stroke>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The kSh strokes carry the same codes as the plain ones and differ only in the shift state, so
// the line has to read that state to tell extending a selection from moving the cursor.
const Stroke kLeft{platform::kbLeft}, kRight{platform::kbRight}, kHome{platform::kbHome},
    kEnd{platform::kbEnd}, kBack{platform::kbBack}, kDel{platform::kbDel}, kIns{platform::kbIns},
    kCtrlY{platform::kbCtrlY}, kShLeft{platform::kbLeft, kbLeftShift},
    kShRight{platform::kbRight, kbLeftShift}, kShHome{platform::kbHome, kbLeftShift};

// Application palette entries of the grey dialog's input lines.
constexpr int kLineNormal = 50, kLineSelected = 51, kLineArrows = 52;

// The dialog is shown before a line exists, so the lines that Focused inserts go into a visible
// dialog and their cells can be read back from the screen.
class InputLineTest : public ControlTest {
 protected:
  InputLineTest() { Show(); }

  // A focused line 12 cells wide (10 for the text) holding text, all selected.
  TInputLine* Focused(const std::string& text, int maxLen = 20) {
    // Of the 12 cells, the first and the last are kept for the scroll arrows, which leaves 10 for
    // text. Data is set before Select because gaining the focus selects the text present at that
    // moment and puts the cursor behind it.
    auto* line = new TInputLine(TRect(2, 2, 14, 3), maxLen);
    line->Data = text;
    dialog->Insert(line);
    line->Select();
    return line;
  }
  // Finds the line's origin on the screen and cuts its full width out of that row, so the result
  // includes both arrow cells: "hello" reads as a blank, the text and six blanks.
  std::string Cells(const TInputLine& line) const {
    TPoint p = At(line, 0, 0);
    return Row(p.y).substr(static_cast<std::size_t>(p.x), static_cast<std::size_t>(line.Size.x));
  }
  std::uint8_t AttrIn(const TInputLine& line, int x) const {
    TPoint p = At(line, x, 0);
    return AttrAt(p.x, p.y);
  }
};

TEST_F(InputLineTest, EditingKeysChangeTextCursorAndSelection) {
  struct Case {
    const char* name;
    std::string initial;
    int maxLen;
    std::vector<Stroke> keys;
    std::string data;
    // The selection runs from selStart up to but not including selEnd, and these keys leave 0, 0
    // when nothing is selected. With "hello", End, Left and Shift+Home move the cursor to 5, 4 and
    // 0, which selects 0 to 4.
    int curPos, selStart, selEnd;
  };
  // clang-format off
  const Case cases[] = {
      {"focus selects all, the cursor at the end", "hello", 20, {}, "hello", 5, 0, 5},
      {"the first key typed replaces the selected text", "hello", 20, Type("xy"), "xy", 2, 0, 0},
      {"End keeps the text and appends", "hello", 20, Keys({kEnd}) + Type("!"), "hello!", 6, 0, 0},
      {"Home, Right, Del", "hello", 20, Keys({kHome, kRight, kDel}), "hllo", 1, 0, 0},
      {"Backspace deletes before the cursor", "hello", 20, Keys({kEnd, kBack, kBack}), "hel", 3, 0, 0},
      {"Backspace at the start does nothing", "hello", 20, Keys({kHome, kBack}), "hello", 0, 0, 0},
      {"Del at the end does nothing", "hello", 20, Keys({kEnd, kDel}), "hello", 5, 0, 0},
      {"Backspace deletes the selection", "hello", 20, Keys({kBack}), "", 0, 0, 0},
      {"Left stops at the start", "ab", 20, Keys({kHome, kLeft}), "ab", 0, 0, 0},
      {"Right stops at the end", "ab", 20, Keys({kEnd, kRight}), "ab", 2, 0, 0},
      {"an arrow drops the selection", "hello", 20, Keys({kLeft}), "hello", 4, 0, 0},
      {"Shift+Left extends from the cursor", "hello", 20, Keys({kEnd, kShLeft, kShLeft}), "hello", 3, 3, 5},
      {"Shift+Right shrinks it again", "hello", 20, Keys({kEnd, kShLeft, kShLeft, kShRight}), "hello", 4, 4, 5},
      {"Shift+Home selects to the start", "hello", 20, Keys({kEnd, kLeft, kShHome}), "hello", 0, 0, 4},
      {"typing replaces a selection", "hello", 20, Keys({kEnd, kLeft, kShHome}) + Type("J"), "Jo", 1, 0, 0},
      {"Del deletes a selection", "hello", 20, Keys({kEnd, kShLeft, kShLeft, kDel}), "hel", 3, 0, 0},
      {"Ctrl+Y clears the line", "hello", 20, Keys({kCtrlY}), "", 0, 0, 0},
      {"insert in the middle", "hllo", 20, Keys({kHome, kRight}) + Type("e"), "hello", 2, 0, 0},
      {"CP437 characters above 7Fh are typed", "", 20, Type("\x82\xE1"), "\x82\xE1", 2, 0, 0},
      {"Ins then typing overwrites", "hello", 20, Keys({kHome, kIns}) + Type("Je"), "Jello", 2, 0, 0},
      {"overwriting at the end appends", "hello", 20, Keys({kEnd, kIns}) + Type("!"), "hello!", 6, 0, 0},
      {"Ins twice is insert mode again", "hello", 20, Keys({kHome, kIns, kIns}) + Type("J"), "Jhello", 1, 0, 0},
      {"typing stops at the maximum length", "hello", 7, Keys({kEnd}) + Type("abc"), "helloab", 7, 0, 0},
      {"a full line takes no insertion", "hello", 5, Keys({kHome}) + Type("x"), "hello", 0, 0, 0},
      {"a full line still overwrites", "hello", 5, Keys({kHome, kIns}) + Type("J"), "Jello", 1, 0, 0},
      {"a full line replaces its selection", "hello", 5, Type("x"), "x", 1, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TInputLine* line = Focused(c.initial, c.maxLen);
    for (const Stroke& k : c.keys) {
      TEvent e = Key(k.code, k.shift);
      // Editing keys must be consumed even when they change nothing, such as Backspace at the
      // start or a letter typed into a full line; otherwise they would travel on to other views.
      EXPECT_EQ(e.what, evNothing) << "key " << k.code << " was not taken";
    }
    EXPECT_EQ(line->Data, c.data);
    EXPECT_EQ(line->CurPos, c.curPos);
    EXPECT_EQ(line->SelStart, c.selStart);
    EXPECT_EQ(line->SelEnd, c.selEnd);
    // The next case puts its own line in the same rectangle, so this one has to go first.
    delete line;
  }
}

TEST_F(InputLineTest, KeysThatAreNotEditingPassOn) {
  TInputLine* line = Focused("hello");
  for (std::uint16_t code : {platform::kbEnter, platform::kbTab, platform::kbEsc, platform::kbAltX,
                             platform::kbF1, platform::kbUp, platform::kbDown}) {
    TEvent e = MakeKeyEvent(code);
    // The event goes straight to the line instead of through Key, so what is left in it shows the
    // line's own decision and not that of the dialog around it.
    line->HandleEvent(e);
    EXPECT_EQ(e.what, evKeyDown) << "key " << code;
  }
  EXPECT_EQ(line->Data, "hello");
  // A key that is passed on must leave the selection alone as well as the text.
  EXPECT_EQ(line->SelEnd, 5);
}

TEST_F(InputLineTest, TheClipboardKeysCopyCutPasteAndClear) {
  struct Case {
    const char* name;
    std::string initial;
    int maxLen;
    std::string clipboard;  // the clipboard's selected text before the keys
    std::vector<Stroke> keys;
    std::string data;
    int curPos;
    // Read from the clipboard's selection, so copied text must also end up selected there. In the
    // cut case, End and two Shift+Left select 3 to 5; the cut leaves "hel" with the cursor at 3
    // and "lo" in the clipboard.
    std::string clipboardAfter;
  };
  const Stroke kCopy{platform::kbCtrlIns}, kCut{platform::kbShiftDel}, kPaste{platform::kbShiftIns},
      kClear{platform::kbCtrlDel};
  // clang-format off
  const Case cases[] = {
      {"Ctrl+Ins copies the selection", "hello", 20, "old", Keys({kCopy}), "hello", 5, "hello"},
      {"Ctrl+Ins without a selection copies nothing", "hello", 20, "old", Keys({kEnd, kCopy}), "hello", 5, "old"},
      {"Shift+Del cuts the selection", "hello", 20, "old", Keys({kEnd, kShLeft, kShLeft, kCut}), "hel", 3, "lo"},
      {"Shift+Ins pastes at the cursor", "ab", 20, "XY", Keys({kHome, kRight, kPaste}), "aXYb", 3, "XY"},
      {"Shift+Ins replaces the selection", "hello", 20, "XY", Keys({kPaste}), "XY", 2, "XY"},
      {"a paste ends at the clipboard's first line end", "", 30, "DISPLAY-ALARM;\r\nHELP;", Keys({kPaste}),
       "DISPLAY-ALARM;", 14, "DISPLAY-ALARM;\r\nHELP;"},
      {"a paste drops control characters", "", 20, "A\tB\x1B", Keys({kPaste}), "AB", 2, "A\tB\x1B"},
      {"a paste stops at the maximum length", "hello", 7, "abc", Keys({kEnd, kPaste}), "helloab", 7, "abc"},
      {"Ctrl+Del clears the selection only", "hello", 20, "old", Keys({kEnd, kShLeft, kClear}), "hell", 4, "old"},
  };
  // clang-format on
  TEditor clip(TRect(0, 0, 20, 5), nullptr, nullptr, nullptr);
  // Clipboard is shared by all editors and input lines and here points to a local object, so it
  // must be reset before this test returns.
  TEditor::Clipboard = &clip;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clip.SetText(c.clipboard);
    // A paste takes the clipboard's selected text, not its whole contents, so everything is
    // selected before the keys are sent.
    clip.SetSelect(0, c.clipboard.size(), false);
    TInputLine* line = Focused(c.initial, c.maxLen);
    for (const Stroke& k : c.keys) {
      TEvent e = Key(k.code, k.shift);
      EXPECT_EQ(e.what, evNothing) << "key " << k.code << " was not taken";
    }
    EXPECT_EQ(line->Data, c.data);
    EXPECT_EQ(line->CurPos, c.curPos);
    EXPECT_EQ(clip.SelectedText(), c.clipboardAfter);
    delete line;
  }

  TEditor::Clipboard = nullptr;
  TInputLine* line = Focused("hello");
  // Ctrl+Del is not in this list because it deletes the selection without using the clipboard.
  for (std::uint16_t code : {platform::kbCtrlIns, platform::kbShiftDel, platform::kbShiftIns}) {
    TEvent e = Key(code);
    EXPECT_EQ(e.what, evNothing) << "key " << code << " is taken without a clipboard too";
  }
  // The whole text is still selected from Focused, so a cut that went ahead without a clipboard
  // would show up here as an empty line.
  EXPECT_EQ(line->Data, "hello") << "without a clipboard nothing is cut or pasted";
}

TEST_F(InputLineTest, InsTogglesOverwriteWithTheBlockCursor) {
  TInputLine* line = Focused("hello");
  // The cursor flag doubles as the sign of overwrite mode: clear means insert, set means
  // overwrite.
  EXPECT_FALSE(line->GetState(sfCursorIns));
  Key(platform::kbIns);
  EXPECT_TRUE(line->GetState(sfCursorIns));
  Key(platform::kbIns);
  EXPECT_FALSE(line->GetState(sfCursorIns));
}

TEST_F(InputLineTest, ScrollsWhenTheTextIsWiderThanTheField) {
  TInputLine* line = Focused("");
  for (const Stroke& k : Type("abcdefghijklmno")) Key(k.code);
  // The cursor stands behind the 15th character. With 10 text cells, the first shown position is
  // 15 - 10 = 5, and the cursor lands in cell 15 - 5 + 1 = 11, the one kept for the right arrow.
  EXPECT_EQ(line->FirstPos, 5);
  // The literal is split because a hex escape swallows every hex digit after it, and the f would
  // become part of the arrow's code.
  EXPECT_EQ(Cells(*line),
            "\x11"
            "fghijklmno ");
  EXPECT_EQ(AttrIn(*line, 0), AppColorPalette()[kLineArrows]);
  EXPECT_EQ(line->Cursor.x, 11);

  Key(platform::kbHome);
  EXPECT_EQ(line->FirstPos, 0);
  // Now the hidden text is on the right, so the arrows change sides: the left cell is blank and
  // the right one is lit.
  EXPECT_EQ(Cells(*line), " abcdefghij\x10");
  EXPECT_EQ(AttrIn(*line, 11), AppColorPalette()[kLineArrows]);
  EXPECT_EQ(line->Cursor.x, 1);

  // Deleting pulls hidden text back into the field.
  Key(platform::kbEnd);
  for (int i = 0; i < 4; ++i) Key(platform::kbBack);
  // Four deletions leave 11 characters, so the first position drops to 11 - 10 = 1. Had it stayed
  // at 5, only six characters would show beside empty cells.
  EXPECT_EQ(line->FirstPos, 1);
  EXPECT_EQ(Cells(*line),
            "\x11"
            "bcdefghijk ");
}

TEST_F(InputLineTest, TheSelectionIsDrawnInTheSelectedColour) {
  TInputLine* line = Focused("hello");
  const TPalette& pal = AppColorPalette();
  EXPECT_EQ(Cells(*line), " hello      ");
  EXPECT_EQ(AttrIn(*line, 0), pal[kLineNormal]);
  // Cell x shows character FirstPos + x - 1, so the five selected characters fill cells 1 to 5;
  // the margin and the cells behind the text keep the normal colour.
  for (int x = 1; x <= 5; ++x) EXPECT_EQ(AttrIn(*line, x), pal[kLineSelected]) << "cell " << x;
  EXPECT_EQ(AttrIn(*line, 6), pal[kLineNormal]);
}

TEST_F(InputLineTest, TheMousePlacesTheCursorAndSelects) {
  struct Case {
    const char* name;
    // A cell maps to the position one lower, limited to the text: pressing cell 2 and dragging to
    // cell 5 selects 1 to 4, and cell 9 gives 5, the end of "hello".
    std::vector<int> downMoveUp;  // cells of the field: press, moves, release
    bool twice;
    // The start stays the smaller number even when dragging backwards, where only the cursor shows
    // the direction. A plain click leaves an empty selection at the cursor, 3 and 3, not 0 and 0.
    int curPos, selStart, selEnd;
  };
  const Case cases[] = {
      {"a click places the cursor", {4, 4}, false, 3, 3, 3},
      {"a click past the end puts it at the end", {9, 9}, false, 5, 5, 5},
      {"a click on the left edge goes to the first shown character", {0, 0}, false, 0, 0, 0},
      {"dragging selects", {2, 4, 5, 5}, false, 4, 1, 4},
      {"dragging back selects backwards", {5, 3, 2, 2}, false, 1, 1, 4},
      {"a double click selects all", {3, 3}, true, 5, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TInputLine* line = Focused("hello");
    // The clock is not advanced between the two rounds, so the second press can count as a double
    // click.
    for (int round = 0; round < (c.twice ? 2 : 1); ++round) {
      const std::vector<int>& xs = c.downMoveUp;
      TPoint p = At(*line, xs.front(), 0);
      input.PushMouse(InputKind::MouseDown, p.x, p.y, platform::mbLeftButton);
      // Sends only the entries between the first and the last; a pair such as {4, 4} has none and
      // becomes a plain click.
      for (std::size_t i = 1; i + 1 < xs.size(); ++i)
        input.PushMouse(InputKind::MouseMove, At(*line, xs[i], 0).x, p.y, platform::mbLeftButton);
      input.PushMouse(InputKind::MouseUp, At(*line, xs.back(), 0).x, p.y, 0);
    }
    Pump();
    EXPECT_EQ(line->CurPos, c.curPos);
    EXPECT_EQ(line->SelStart, c.selStart);
    EXPECT_EQ(line->SelEnd, c.selEnd);
    delete line;
    clock.Advance(1000);  // no double click across cases
  }
}

TEST_F(InputLineTest, AClickOnAnotherLineFocusesItAndPlacesTheCursor) {
  TInputLine* other = Focused("other");
  auto* line = new TInputLine(TRect(2, 4, 14, 5), 20);
  line->Data = "hello";
  dialog->Insert(line);
  other->Select();
  PushClick(At(*line, 3, 0));
  Pump();
  EXPECT_EQ(dialog->Current, line);
  EXPECT_EQ(line->CurPos, 2);
  // Gaining the focus alone would select all of "hello"; the click that brings it must still end
  // with a bare cursor.
  EXPECT_EQ(line->SelStart, line->SelEnd);
}

TEST_F(InputLineTest, HoldingTheMouseOnAnArrowScrolls) {
  TInputLine* line = Focused("abcdefghijklmno");
  ASSERT_EQ(line->FirstPos, 5);
  // One click on an arrow cell scrolls by one position: 5 to 4 on the left, which hides the last
  // character again and so brings up the right arrow used next.
  PushClick(At(*line, 0, 0));
  Pump();
  EXPECT_EQ(line->FirstPos, 4);
  PushClick(At(*line, 11, 0));
  Pump();
  EXPECT_EQ(line->FirstPos, 5);
  EXPECT_EQ(line->Data, "abcdefghijklmno");
}

TEST_F(InputLineTest, TheDataRecordIsALengthByteAndMaxLenCharacters) {
  TInputLine line(TRect(0, 0, 12, 1), 4);
  ASSERT_EQ(line.DataSize(), 5u);

  std::vector<unsigned char> rec{2, 'o', 'k', 0, 0};
  line.SetData(rec.data());
  EXPECT_EQ(line.Data, "ok");
  // Filled with a value other than zero, so bytes that GetData fails to write would show in the
  // comparison.
  std::vector<unsigned char> out(5, 0xEE);
  line.GetData(out.data());
  EXPECT_EQ(out, rec) << "the unused bytes are zeros";

  // A length byte larger than MaxLen reads no further than the record.
  std::vector<unsigned char> tooLong{200, 'w', 'x', 'y', 'z'};
  line.SetData(tooLong.data());
  EXPECT_EQ(line.Data, "wxyz");
  // Writing back gives the length that was kept, 4, and not the 200 that was read.
  line.GetData(out.data());
  EXPECT_EQ(out, (std::vector<unsigned char>{4, 'w', 'x', 'y', 'z'}));

  // The length has to fit in one byte; 300 would wrap to 44 there, so the constructor limits
  // MaxLen.
  EXPECT_EQ(TInputLine(TRect(0, 0, 12, 1), 300).MaxLen, 255) << "the length byte's limit";
}

}  // namespace
