// The masked input line: what each mask character accepts, typing and the
// cursor over literals, the data record in and out, the display options,
// scrolling, the field broadcasts and the required check in a running dialog.
#include "options/mask_input_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options/mask_chars.h"
#include "tests/tv/control_fixture.h"
#include "tv/button.h"
#include "tv/history.h"
#include "tv/history_list.h"
#include "tv/label.h"

namespace {

// A record as the dialog holds it: length byte, then the characters.
std::string Record(const std::string& text) {
  // The length has to fit one byte, so text may hold at most 255 characters.
  return std::string(1, static_cast<char>(text.size())) + text;
}

class MaskInputLineTest : public ControlTest {
 protected:
  MaskInputLineTest() { Show(); }

  // A focused field 12 cells wide (10 for the text) with the given mask.
  TMaskInputLine* Focused(const std::string& mask) {
    // Columns 2 to 13 make the 12 cells; the first and last are kept for the scroll arrows. Tests
    // that loop over cases delete the line before the next one takes the same place.
    auto* line = new TMaskInputLine(TRect(2, 2, 14, 3), mask);
    dialog->Insert(line);
    line->Select();
    return line;
  }
  void Type(const std::string& text) {
    // The cast keeps characters from 0x80 up from being sign-extended into other key codes.
    for (char c : text) Key(static_cast<std::uint8_t>(c));
  }
  static std::string GetRecord(TMaskInputLine& line) {
    // The '?' filling makes a byte that GetData failed to write visible in a comparison. Only the
    // length byte and the characters it counts are returned: "123" in the mask "99-99" gives a
    // length of 5 and "12-3 ".
    std::string rec(line.DataSize(), '?');
    line.GetData(rec.data());
    return rec.substr(0, 1 + static_cast<unsigned char>(rec[0]));
  }
  std::string Cells(const TMaskInputLine& line) const {
    TPoint p = At(line, 0, 0);
    return Row(p.y).substr(static_cast<std::size_t>(p.x), static_cast<std::size_t>(line.Size.x));
  }
};

TEST(MaskCharsTest, EachPlaceholderAcceptsItsClassAndConverts) {
  struct Case {
    char mask;
    const char* accepted;  // typed → stored, pairs of characters
    const char* refused;
  };
  // In the '&' row the pair "aA" means that a typed 'a' is accepted and stored as 'A'. The last
  // row is a literal, which accepts none of the characters tried.
  const Case cases[] = {
      {'#', "--0099", "+ aA"},
      {'&', "$$0099AAFFaaff", "GgXx -"},
      {'9', "0099", " -aA$"},
      {'@', "  0099", "-aA"},
      {'a', "  0099AAzz", "-$\x82\x99"},
      {'l', "  0099AaZzaa", "-$\x82"},
      {'u', "  0099aAzZAA", "-$\x82"},
      {'L', "AaZz--\x82\x82\x99\x99", ""},
      {'U', "aAzZ--\x82\x82\x87\x87", ""},
      {'X', "aaAA--\x82\x82\xFF\xFF", "\x1F\x01"},
      {'-', "", "-a9"},
  };
  for (const Case& c : cases) {
    std::string acc = c.accepted;
    // Written as i + 1 < size because size - 1 would wrap around for the empty string of the
    // literal's row.
    for (std::size_t i = 0; i + 1 < acc.size(); i += 2) {
      // AcceptMaskChar converts its argument in place, so it gets a copy and the table's character
      // stays available for the message.
      char ch = acc[i];
      EXPECT_TRUE(AcceptMaskChar(c.mask, ch)) << c.mask << " refused " << acc[i];
      EXPECT_EQ(ch, acc[i + 1]) << c.mask << " converted " << acc[i];
    }
    for (const char* r = c.refused; *r != '\0'; ++r) {
      char ch = *r;
      EXPECT_FALSE(AcceptMaskChar(c.mask, ch)) << c.mask << " accepted " << *r;
    }
  }
}

TEST_F(MaskInputLineTest, TypingIntoMasks) {
  struct Case {
    const char* name;
    std::string mask;
    std::string typed;
    std::string data;
    std::string record;  // GetData, without the length byte
    int maxLen;
  };
  // Data holds just the typed characters; the record puts the literals back and fills free
  // placeholders with blanks. With "99-99", '1' and '2' take positions 1 and 2, '3' skips the
  // literal to position 4, and the record is "12-3 ". A refused character, like the 'A' in "1A2",
  // does not stop the ones after it.
  const Case cases[] = {
      {"digits only", "99999", "1A2", "12", "12   ", 5},
      {"capitals", std::string(26, 'U'), "abc", "ABC", "ABC" + std::string(23, ' '), 26},
      {"the cursor jumps over a literal", "99-99", "123", "123", "12-3 ", 4},
      {"a full field takes no more", "99-99", "123456", "1234", "12-34", 4},
      {"an empty mask is one character of any kind", "", "%x", "%", "%", 1},
      {"a literal first", "(999)", "12", "12", "(12 )", 3},
      {"small letters", "lll", "A-b", "ab", "ab ", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TMaskInputLine* line = Focused(c.mask);
    Type(c.typed);
    EXPECT_EQ(line->Data, c.data);
    EXPECT_EQ(line->MaxLen, c.maxLen);
    EXPECT_EQ(GetRecord(*line), Record(c.record));
    // The size follows the mask, literals included, plus the length byte: 6 for "99-99", and 2 for
    // an empty mask, which counts as one placeholder.
    EXPECT_EQ(line->DataSize(), (c.mask.empty() ? 1 : c.mask.size()) + 1);
    delete line;
  }
}

TEST_F(MaskInputLineTest, EditingKeys) {
  struct Case {
    const char* name;
    std::string mask, initial;
    std::vector<std::uint16_t> keys;
    std::string data;
    int curPos, dataPos;
  };
  using namespace platform;
  // Both positions count from 1: curPos over the mask with its literals, dataPos over Data. After
  // End on "123" in "99-99" they are 5 and 4. In the first case Home and Right lead to position 2,
  // Ins switches to overwriting, and '9' replaces the '2', giving "193"; without Ins it is
  // inserted, giving "1923".
  const Case cases[] = {
      {"overwrite replaces the character under the cursor",
       "99999",
       "123",
       {kbHome, kbRight, kbIns, '9'},
       "193",
       3,
       3},
      {"insert puts it before", "99999", "123", {kbHome, kbRight, '9'}, "1923", 3, 3},
      {"Ctrl+Y empties, the cursor on the first placeholder", "-999", "123", {kbCtrlY}, "", 2, 1},
      {"End goes one past the last character", "99-99", "123", {kbEnd}, "123", 5, 4},
      {"End of a full field goes past the mask", "99-99", "1234", {kbEnd}, "1234", 6, 5},
      {"Left over a literal", "99-99", "123", {kbEnd, kbLeft}, "123", 4, 3},
      {"Left stops at the first character", "99-99", "123", {kbHome, kbLeft}, "123", 1, 1},
      {"Right stops after the last character",
       "99999",
       "12",
       {kbHome, kbRight, kbRight, kbRight},
       "12",
       3,
       3},
      {"Backspace deletes before the cursor", "99-99", "123", {kbEnd, kbBack}, "12", 4, 3},
      {"Backspace at the start does nothing", "99999", "12", {kbHome, kbBack}, "12", 1, 1},
      {"Del deletes under the cursor", "99999", "123", {kbHome, kbDel}, "23", 1, 1},
      {"Del deletes a whole selection", "99999", "123", {kbDel}, "", 1, 1},
      {"typing replaces the selection", "99999", "123", {'7'}, "7", 2, 2},
      {"a refused character changes nothing", "99999", "123", {kbEnd, 'x'}, "123", 4, 4},
      {"Ctrl+S and Ctrl+D are Left and Right",
       "99999",
       "123",
       {kbEnd, kbCtrlS, kbCtrlS, kbCtrlD},
       "123",
       3,
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TMaskInputLine* line = Focused(c.mask);
    line->Data = c.initial;
    // Each case starts with everything selected. A first key of Del or '7' acts on that selection,
    // while Home or End drops it before the keys that follow.
    line->SelectAll(true);
    // evNothing means the field consumed the key, even where it had no effect, as with Backspace
    // at the start or the refused 'x'.
    for (std::uint16_t k : c.keys) EXPECT_EQ(Key(k).what, evNothing) << "key " << k;
    EXPECT_EQ(line->Data, c.data);
    EXPECT_EQ(line->CurPos, c.curPos);
    EXPECT_EQ(line->DataPos, c.dataPos);
    EXPECT_EQ(line->SelStart, line->SelEnd) << "a key drops the selection";
    delete line;
  }
}

// A look-up field (overwrite mode) after a pick from its history list: the
// text picked is selected in the field's own places, typing replaces it and
// the cursor stays inside the mask, so the next characters and Backspace work.
TEST_F(MaskInputLineTest, AHistoryPickIsEditedInTheFieldsOwnPlaces) {
  struct Case {
    const char* mask;
    const char* picked;
    const char* typed;
    const char* data;  // after typing and one Backspace
    int curPos;
  };
  const Case cases[] = {
      {"99999", "99999", "789", "78", 3},
      {"UUUUUU", "ABCDEF", "QRS", "QR", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    // Leaves the picked text as the sole entry, so Enter cannot choose one from an earlier case.
    ClearHistory();
    HistoryAdd(1, c.picked);
    TMaskInputLine* line = Focused(c.mask);
    line->SetState(sfCursorIns, true);
    auto* history = new THistory(TRect(14, 2, 17, 3), line, 1);
    dialog->Insert(history);
    // Selected again after the history button went in, so that the Down key reaches the line.
    line->Select();
    PushKeys({platform::kbDown, platform::kbEnter});
    Pump();
    ASSERT_EQ(line->Data, c.picked);
    for (const char* t = c.typed; *t != '\0'; ++t) input.PushKey(static_cast<std::uint8_t>(*t));
    input.PushKey(platform::kbBack);
    Pump();
    // "789" replaces the whole pick and puts the cursor on 4; Backspace then leaves "78" with the
    // cursor on 3.
    EXPECT_EQ(line->Data, c.data);
    EXPECT_EQ(line->CurPos, c.curPos);
    // These masks have no literals, so the mask position and the data position are equal.
    EXPECT_EQ(line->DataPos, c.curPos);
    // The history button was given a pointer to the line, so it goes first.
    delete history;
    delete line;
  }
}

TEST_F(MaskInputLineTest, KeysThatAreNotEditingPassOn) {
  TMaskInputLine* line = Focused("999");
  for (std::uint16_t code : {platform::kbEnter, platform::kbTab, platform::kbEsc, platform::kbF1}) {
    // The event is handed straight to the line, so no other view can consume it. It must come back
    // unchanged for the dialog to act on Enter, Tab or Esc.
    TEvent e = MakeKeyEvent(code);
    line->HandleEvent(e);
    EXPECT_EQ(e.what, evKeyDown) << "key " << code;
  }
}

TEST_F(MaskInputLineTest, SetDataKeepsThePlaceholderCharactersTrimmed) {
  struct Case {
    std::string mask, record, data;
  };
  // Characters are taken by position, then trimmed. In " 1-2 " the '-' stands at the literal's
  // position 3 and is skipped, leaving " 12 " and so "12".
  const Case cases[] = {
      {std::string(26, 'U'), "  AB  ", "AB"},
      {"99-99", "12-34", "1234"},
      {"99-99", " 1-2 ", "12"},
      {"99999", "1234567", "12345"},  // a record longer than the mask is cut
  };
  for (const Case& c : cases) {
    TMaskInputLine* line = Focused(c.mask);
    std::string rec = Record(c.record);
    // Gives SetData a full DataSize() bytes to read, while the length byte keeps the short length:
    // "  AB  " makes 7 bytes, padded to 27 for a mask of 26. A longer record is not cut here,
    // since cutting it is the field's task.
    rec.resize(std::max(rec.size(), line->DataSize()), ' ');
    line->SetData(rec.data());
    EXPECT_EQ(line->Data, c.data) << c.mask << " \"" << c.record << '"';
    EXPECT_EQ(line->CurPos, line->FirstEditPos);
    // The selection is measured in mask positions, so it spans the mask even when Data is shorter.
    EXPECT_EQ(line->SelEnd, static_cast<int>(c.mask.size())) << "everything is selected";
    delete line;
  }
}

TEST_F(MaskInputLineTest, FormattingOptions) {
  struct Case {
    std::uint16_t options;
    std::string record;
  };
  // The text " AB" starts with a blank of its own. Justifying moves that blank along with the
  // filling, so right gives three blanks and "AB". moTrim alone shortens the record, to a length
  // byte of 2.
  const Case cases[] = {
      {0, " AB  "},   {moRightJustify, "   AB"}, {moLeftJustify, "AB   "},
      {moTrim, "AB"}, {moPassword, " AB  "},  // the record never holds the password characters
  };
  for (const Case& c : cases) {
    TMaskInputLine* line = Focused("XXXXX");
    line->Data = " AB";
    line->MaskOptions = c.options;
    EXPECT_EQ(GetRecord(*line), Record(c.record)) << "options " << c.options;
    delete line;
  }
}

TEST_F(MaskInputLineTest, PasswordShowsStarsAndAnUnselectedFieldShowsItsFormattedText) {
  TMaskInputLine* line = Focused("XXXX");
  line->SetOption(moPassword, true);
  Type("ab");
  // Cell 0 is the left arrow's place and stays blank, so the stars begin in cell 1.
  EXPECT_EQ(Cells(*line), " **         ");
  line->SetOption(moPassword | moRightJustify, false);
  line->SetOption(moRightJustify, true);
  auto* other = new TMaskInputLine(TRect(2, 4, 14, 5), "X");
  dialog->Insert(other);
  // Takes the selection away from the first line, which is then drawn in its formatted form: the 4
  // positions hold two blanks and "ab".
  other->Select();
  EXPECT_EQ(Cells(*line), "   ab       ");
}

TEST_F(MaskInputLineTest, ScrollsALongMaskAndShowsTheArrows) {
  TMaskInputLine* line = Focused(std::string(15, '9'));
  // The mask's 15 positions exceed the 10 text cells, so the right arrow shows even while the
  // field is empty.
  EXPECT_EQ(Cells(*line).back(), '\x10');
  Type("123456789012");
  EXPECT_EQ(line->CurPos, 13);
  EXPECT_EQ(line->FirstPos, 3);
  // Positions 3 to 12 are in view. The literal is split after the left arrow because the
  // hexadecimal escape would otherwise take in the digits that follow.
  EXPECT_EQ(Cells(*line),
            "\x11"
            "3456789012\x10");
  // The cell is CurPos - FirstPos + 1, here 13 - 3 + 1 = 11, which is the right arrow's cell.
  EXPECT_EQ(line->Cursor.x, 11);
  Key(platform::kbHome);
  EXPECT_EQ(line->FirstPos, 1);
  EXPECT_EQ(Cells(*line), " 1234567890\x10");
}

TEST_F(MaskInputLineTest, FieldBroadcastsFindTheFieldByItsIdentifier) {
  auto* first = Focused("999");
  auto* second = new TMaskInputLine(TRect(2, 4, 14, 5), "999");
  dialog->Insert(second);

  TEvent set = MakeCommandEvent(evBroadcast, cmSetFieldId);
  set.message.infoLong = 7;
  dialog->HandleEvent(set);
  // Taking the identifier clears the event, which stops it from reaching the other field; infoPtr
  // then tells the sender who took it.
  EXPECT_EQ(set.what, evNothing);
  int withSeven = (first->GetFieldId() == 7) + (second->GetFieldId() == 7);
  EXPECT_EQ(withSeven, 1) << "only the first field that receives it takes the identifier";
  // Either field may be the taker, because the test does not rely on the order in which the dialog
  // passes broadcasts on.
  TView* taker = first->GetFieldId() == 7 ? static_cast<TView*>(first) : second;
  EXPECT_EQ(set.message.infoPtr, taker);

  TEvent find = MakeCommandEvent(evBroadcast, cmFindField);
  find.message.infoLong = 7;
  dialog->HandleEvent(find);
  EXPECT_EQ(find.what, evNothing);
  EXPECT_EQ(find.message.infoPtr, taker);

  TEvent missing = MakeCommandEvent(evBroadcast, cmFindField);
  missing.message.infoLong = 8;
  dialog->HandleEvent(missing);
  EXPECT_EQ(missing.what, evBroadcast) << "no field has 8";
}

// Records the cmFieldRequired messages the dialog receives.
class RequiredListener : public TView {
 public:
  // Without evBroadcast in its mask the dialog would not pass broadcasts to this view. The empty
  // rectangle keeps it off the screen.
  RequiredListener() : TView(TRect(0, 0, 0, 0)) { EventMask |= evBroadcast; }
  void HandleEvent(TEvent& event) override {
    if (event.what == evBroadcast && event.message.command == cmFieldRequired)
      Messages.push_back(*static_cast<const std::string*>(event.message.infoPtr));
  }
  std::vector<std::string> Messages;
};

TEST_F(MaskInputLineTest, ARequiredEmptyFieldKeepsTheDialogOpenUntilCancel) {
  auto* field = new TMaskInputLine(TRect(10, 2, 20, 3), "99999");
  auto* label = new TLabel(TRect(2, 2, 9, 3), "~N~umber", field);
  // The label knows its field from the constructor, but the field needs this link to find its
  // label. The message takes its name from there, "~N~umber" without the tildes.
  field->Link = label;
  field->SetOption(moRequired, true);
  auto* other = new TInputLine(TRect(10, 4, 20, 5), 5);
  auto* listener = new RequiredListener;
  dialog->Insert(listener);
  dialog->Insert(label);
  dialog->Insert(field);
  dialog->Insert(other);
  // The focus starts elsewhere, so finding it on the field after OK shows that the failed check
  // moved it.
  other->Select();
  EXPECT_TRUE(field->Options & ofValidate);

  int idles = 0;
  bool focusedAfterOk = false;
  // The first idle posts OK. A second idle comes only if the dialog is still running, and it posts
  // Cancel, so the test ends either way and idles tells the two outcomes apart.
  app.OnIdle = [&] {
    ++idles;
    if (idles == 1) app.PutEvent(MakeCommandEvent(evCommand, cmOK));
    if (idles == 2) {
      focusedAfterOk = dialog->Current == field;
      app.PutEvent(MakeCommandEvent(evCommand, cmCancel));
    }
  };
  EXPECT_EQ(Run(), cmCancel);
  EXPECT_EQ(idles, 2) << "OK did not close the dialog";
  EXPECT_TRUE(focusedAfterOk);
  ASSERT_EQ(listener->Messages.size(), 1u);
  EXPECT_EQ(listener->Messages[0], "Number\rField is required.");
  EXPECT_FALSE(field->Valid(cmReleasedFocus)) << "with ofValidate the field keeps the focus";
  // cmValid passes although the field is still empty; the required check does not apply to it. For
  // cmOK, one character is enough.
  EXPECT_TRUE(field->Valid(cmValid));
  field->Data = "1";
  EXPECT_TRUE(field->Valid(cmOK));
}

TEST_F(MaskInputLineTest, DisablingTheFieldDisablesItsLabel) {
  auto* field = Focused("99");
  auto* label = new TLabel(TRect(2, 5, 9, 6), "~N~o", field);
  dialog->Insert(label);
  // The field passes its disabled state on through Link, so the label's own pointer to the field
  // is not enough.
  field->Link = label;
  field->SetState(sfDisabled, true);
  EXPECT_TRUE(label->GetState(sfDisabled));
  field->SetState(sfDisabled, false);
  EXPECT_FALSE(label->GetState(sfDisabled));
}

TEST_F(MaskInputLineTest, TheMousePlacesTheCursorOnAPlaceholderAndSelects) {
  TMaskInputLine* line = Focused("99-99");
  line->Data = "1234";
  line->SelectAll(false);
  // Cell 3 shows the literal: the cursor goes to the next placeholder.
  PushClick(At(*line, 3, 0));
  Pump();
  EXPECT_EQ(line->CurPos, 4);
  // Position 4 is the third placeholder of "99-99", hence data position 3.
  EXPECT_EQ(line->DataPos, 3);
  // Dragging from the first digit to the fourth selects those mask positions.
  TPoint from = At(*line, 1, 0), to = At(*line, 5, 0);
  // Press, move and release are all queued before Pump, so a handler that follows the drag finds
  // its end in the queue.
  input.PushMouse(platform::InputKind::MouseDown, from.x, from.y, platform::mbLeftButton);
  input.PushMouse(platform::InputKind::MouseMove, to.x, to.y, platform::mbLeftButton);
  input.PushMouse(platform::InputKind::MouseUp, to.x, to.y, 0);
  Pump();
  EXPECT_EQ(line->SelStart, 1);
  // The range from 1 to 5 includes the literal at 3, which has no character in Data; Del therefore
  // removes four characters, not five.
  EXPECT_EQ(line->SelEnd, 5);
  // Deleting it removes the typed characters at the selected placeholders.
  Key(platform::kbDel);
  EXPECT_EQ(line->Data, "");
  EXPECT_EQ(line->CurPos, 1);
}

TEST_F(MaskInputLineTest, PositionHelpers) {
  // The line is never inserted in a dialog; these helpers need just the mask. Its placeholders are
  // at 2, 3 and 5, its literals at 1, 4 and 6, and 7 is one past the end.
  TMaskInputLine line(TRect(0, 0, 10, 1), "-99-9-");
  EXPECT_EQ(line.FirstEditPos, 2);
  EXPECT_EQ(line.MaxLen, 3);
  struct Case {
    int pos, next, prev, index;
  };
  // With no placeholder in the direction asked for, NextMaskPos gives 7 from inside the mask, and
  // PrevMaskPos returns the position it was given: 0, 1 and 2 stay as they are. Beyond the mask, 9
  // stays 9 going forward. The index counts the placeholders at or before the position, so the
  // literal at 4 gives 2.
  const Case cases[] = {
      {0, 2, 0, 0}, {1, 2, 1, 0}, {2, 3, 2, 1}, {3, 5, 2, 2}, {4, 5, 3, 2},
      {5, 7, 3, 3}, {6, 7, 5, 3}, {7, 7, 5, 3}, {9, 9, 5, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(line.NextMaskPos(c.pos), c.next) << c.pos;
    EXPECT_EQ(line.PrevMaskPos(c.pos), c.prev) << c.pos;
    EXPECT_EQ(line.IndexOfMaskPos(c.pos), c.index) << c.pos;
  }
  EXPECT_EQ(line.MaskPosOfIndex(0), 0);
  EXPECT_EQ(line.MaskPosOfIndex(1), 2);
  EXPECT_EQ(line.MaskPosOfIndex(3), 5);
  EXPECT_EQ(line.MaskPosOfIndex(4), 7) << "beyond the last placeholder: past the mask";
  // Picked by position, not by kind: places 2, 3 and 5 hold '1', '2' and '3', while the letters
  // stand where the mask has literals.
  EXPECT_EQ(line.ExtractData("a12b3c"), "123");
}

}  // namespace
