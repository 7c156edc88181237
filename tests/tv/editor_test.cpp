// The editor view: typing and overwrite, movement and selection by keys and
// mouse, the clipboard, undo, auto-indent, the buffer limit, find and
// replace, and what the window shows.
#include "tv/editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/tv/editor_fixture.h"
#include "tv/editor_buffer.h"
#include "tv/editor_commands.h"
#include "tv/editor_dialogs.h"
#include "tv/indicator.h"
#include "tv/scroll_bar.h"

namespace {

using platform::kbAltC, platform::kbAltP, platform::kbAltR, platform::kbAltW, platform::kbBack,
    platform::kbCtrlDel, platform::kbCtrlIns, platform::kbCtrlL, platform::kbCtrlLeft,
    platform::kbCtrlO, platform::kbCtrlPgDn, platform::kbCtrlPgUp, platform::kbCtrlQ,
    platform::kbCtrlRight, platform::kbCtrlU, platform::kbCtrlY, platform::kbDel, platform::kbDown,
    platform::kbEnd, platform::kbEnter, platform::kbHome, platform::kbIns, platform::kbLeft,
    platform::kbPgDn, platform::kbRight, platform::kbShiftDel, platform::kbShiftIns,
    platform::kbTab, platform::kbUp;

// The cursor stands at 2 after Home and two Rights, so X lands between "he" and "llo" and leaves
// the cursor at 3, where the overwriting part begins.
TEST_F(EditorTest, TypingInsertsAndOverwriteStopsAtTheLineEnd) {
  Type("hello");
  Key(kbHome);
  Key(kbRight);
  Key(kbRight);
  Type("X");
  EXPECT_EQ(editor->GetText(), "heXllo");
  EXPECT_TRUE(editor->Modified);

  Key(kbIns);
  EXPECT_TRUE(editor->Overwrite);
  EXPECT_TRUE(editor->GetState(sfCursorIns)) << "overwrite shows the block cursor";
  // Y, Z and a overwrite "llo" at 3 to 5. The cursor is then at the end of the text, where nothing
  // is left to overwrite, so b is inserted: "heXYZab".
  Type("YZab");
  EXPECT_EQ(editor->GetText(), "heXYZab") << "the last letter is added behind the end";

  // Overwrite stays on through SetText, and the rest of the test needs that: at the end of "ab"
  // the next byte is a CR, so x and the Tab have to be inserted in front of it.
  editor->SetText("ab\r\ncd");
  Key(kbEnd);
  Type("x");
  EXPECT_EQ(editor->GetText(), "abx\r\ncd") << "the line break is never overwritten";
  Key(kbTab);
  EXPECT_EQ(editor->GetText(), "abx\t\r\ncd") << "Tab is a character of the text";
}

// Every case loads the same text anew, sets the cursor to a byte offset, sends its keys through
// the application and compares the offset reached. CR LF counts as two bytes but as one step of
// the cursor.
TEST_F(EditorTest, MovementKeysReachTheirPlaces) {
  // Lines: "one two" (0-6, CR LF at 7), "<tab>three" (9-14), "four five six" (17-29).
  const std::string text = "one two\r\n\tthree\r\nfour five six";
  // from and to are byte offsets into the text, not columns. The keys are pressed one after the
  // other.
  struct Case {
    const char* name;
    std::size_t from;
    std::vector<std::uint16_t> keys;
    std::size_t to;
  };
  // Down and Up work with screen columns, and a tab reaches to the next multiple of 8. From 12 the
  // column is 10 (tab to 8, then "th"), so Down gives 17 + 10 = 27. From 2 the column falls inside
  // the tab, which gives 9. From 29 (column 12) the first Up gives 14; the second finds a line of
  // 7 characters and stops at 7. PgDn from column 1 ends in the last line at 17 + 1 = 18.
  const Case cases[] = {
      {"Right steps over CR LF at once", 7, {kbRight}, 9},
      {"Left steps back over CR LF", 9, {kbLeft}, 7},
      {"Ctrl+Right to the next word", 0, {kbCtrlRight}, 4},
      {"Ctrl+Right over the line break", 4, {kbCtrlRight}, 10},
      {"Ctrl+Left to the word start", 6, {kbCtrlLeft}, 4},
      {"End stops before CR LF", 1, {kbEnd}, 7},
      {"Home", 13, {kbHome}, 9},
      {"Down into a tab lands on the tab", 2, {kbDown}, 9},
      {"Down keeps the screen column", 12, {kbDown}, 27},
      {"Up onto a shorter line ends at its end", 29, {kbUp, kbUp}, 7},
      {"Up on the first line stays", 3, {kbUp}, 3},
      {"Ctrl+PgDn to the end of the text", 0, {kbCtrlPgDn}, 30},
      {"Ctrl+PgUp to the start", 15, {kbCtrlPgUp}, 0},
      {"PgDn stops at the last line", 1, {kbPgDn}, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor->SetText(text);
    // Sets the cursor without a selection, so the check below shows that plain movement keys start
    // none.
    editor->SetCurPtr(c.from, false);
    for (std::uint16_t k : c.keys) Key(k);
    EXPECT_EQ(editor->CurPtr, c.to);
    EXPECT_FALSE(editor->HasSelection());
  }
}

// The anchor is 4 throughout, and the cursor goes to 13, then 8, then 0. When it passes the anchor
// the selection turns round: 4 to 8 is "two ", 0 to 4 is "one ".
TEST_F(EditorTest, ShiftWithMovementSelectsFromWhereTheCursorWas) {
  editor->SetText("one two three");
  editor->SetCurPtr(4, false);
  ShiftKey(kbEnd);
  EXPECT_EQ(editor->SelectedText(), "two three");
  ShiftKey(kbCtrlLeft);
  EXPECT_EQ(editor->SelectedText(), "two ");
  ShiftKey(kbHome);
  EXPECT_EQ(editor->SelectedText(), "one ") << "the anchor stays where the selection began";
  EXPECT_EQ(editor->CurPtr, 0u);
  // The "1" replaces the four selected bytes. The blank after it finds no selection and is
  // inserted normally, which leaves "1 two three".
  Type("1 ");
  EXPECT_EQ(editor->GetText(), "1 two three") << "typing replaces the selection";
  // Makes a selection of one character first, so that the plain Right after it has something to
  // drop.
  ShiftKey(kbRight);
  Key(kbRight);
  EXPECT_FALSE(editor->HasSelection()) << "a movement without Shift drops the selection";
}

// Follows one text through copy, paste, cut, clear and the menu's paste. Each step starts from the
// text the step before it left, so their order matters.
TEST_F(EditorTest, CutCopyPasteAndClearGoThroughTheClipboard) {
  TEditor* clip = TEditor::Clipboard;
  editor->SetText("alpha beta");
  editor->SetSelect(0, 5, false);
  Key(kbCtrlIns);
  EXPECT_EQ(clip->GetText(), "alpha");
  EXPECT_EQ(clip->SelectedText(), "alpha") << "the clipboard selects what it got";
  EXPECT_EQ(editor->GetText(), "alpha beta");
  EXPECT_FALSE(clip->Modified) << "the clipboard never asks to be saved";

  // End moves the cursor to 10 and drops the selection. Otherwise the paste would replace "alpha"
  // instead of adding five bytes behind "beta", which brings the cursor to 15.
  Key(kbEnd);
  Key(kbShiftIns);
  EXPECT_EQ(editor->GetText(), "alpha betaalpha");
  EXPECT_FALSE(editor->HasSelection()) << "pasted text is not selected";
  EXPECT_EQ(editor->CurPtr, 15u);

  // Bytes 6 to 9 are "beta" in "alpha betaalpha". The clipboard still has "alpha" selected, so the
  // cut text takes its place and the clipboard does not grow with each copy.
  editor->SetSelect(6, 10, false);
  Key(kbShiftDel);
  EXPECT_EQ(editor->GetText(), "alpha alpha");
  EXPECT_EQ(clip->SelectedText(), "beta");
  EXPECT_EQ(clip->GetText(), "beta") << "a copy replaces the clipboard's selection";

  // Removes "alpha " with its blank and leaves the cursor at 0, which is why the following paste
  // puts "beta" in front.
  editor->SetSelect(0, 6, false);
  Key(kbCtrlDel);
  EXPECT_EQ(editor->GetText(), "alpha");
  EXPECT_EQ(clip->SelectedText(), "beta") << "clear leaves the clipboard alone";

  Command(cmPaste);
  EXPECT_EQ(editor->GetText(), "betaalpha") << "the menu's command pastes as the key does";

  // The clipboard is a static pointer that may be null. A cut must then keep the selected text,
  // since there is no place to put it. The fixture sets the pointer again for the next test.
  TEditor::Clipboard = nullptr;
  editor->SetSelect(0, 4, false);
  Key(kbShiftDel);
  Key(kbShiftIns);
  EXPECT_EQ(editor->GetText(), "betaalpha") << "without a clipboard cut and paste do nothing";
}

// Command states belong to the whole application, so they have to be brought up to date when the
// selection, the clipboard, the text or the focused editor changes.
TEST_F(EditorTest, TheEditCommandsFollowTheSelectionAndTheClipboard) {
  editor->SetText("abc");
  EXPECT_FALSE(TView::CommandEnabled(cmCopy));
  // Paste is off because the fixture's clipboard starts out empty.
  EXPECT_FALSE(TView::CommandEnabled(cmPaste));
  EXPECT_TRUE(TView::CommandEnabled(cmFind));
  editor->SetSelect(0, 2, false);
  EXPECT_TRUE(TView::CommandEnabled(cmCut));
  EXPECT_TRUE(TView::CommandEnabled(cmCopy));
  // Copying changes the clipboard and not this editor's text: it enables paste but gives undo
  // nothing to take back.
  Key(kbCtrlIns);
  EXPECT_TRUE(TView::CommandEnabled(cmPaste));
  EXPECT_FALSE(TView::CommandEnabled(cmUndo));
  Type("x");
  EXPECT_TRUE(TView::CommandEnabled(cmUndo));
  EXPECT_TRUE(TView::CommandEnabled(cmSave));

  // A second window takes the focus: the first one's commands go with it.
  TEditWindow* other = OpenWindow("");
  // The new editor has the focus and no change of its own, so undo goes off. Paste depends on the
  // clipboard that both editors share and stays on.
  EXPECT_FALSE(TView::CommandEnabled(cmUndo));
  EXPECT_TRUE(TView::CommandEnabled(cmPaste));
  // Nothing was typed in this window, so it closes without a question. The first editor gets the
  // focus back and undo is on again, because its change is still remembered.
  other->Close();
  EXPECT_TRUE(TView::CommandEnabled(cmUndo));
}

// Undo holds one change, and undoing swaps it with its opposite. Each case makes a change, undoes
// it by key and undoes that by the menu's command, which must bring the changed text back.
TEST_F(EditorTest, UndoTakesBackTheLastChangeAndASecondUndoRedoesIt) {
  // changed is the text after the change and again after the second undo; undone is the text after
  // the first.
  struct Case {
    const char* name;
    std::string text;
    std::size_t cursor;
    std::function<void()> change;
    std::string changed, undone;
  };
  const Case cases[] = {
      {"a run of typing", "", 0, [&] { Type("abc"); }, "abc", ""},
      {"typing and Enter in one run", "x", 1,
       [&] {
         // Enter does not end a run of typing: one undo takes back "ab", the line break and "c"
         // together.
         Type("ab");
         Key(kbEnter);
         Type("c");
       },
       "xab\r\nc", "x"},
      {"backspace into older text", "xy", 2,
       [&] {
         // The text is "xyab" before the three Backspaces. Two of them take back the run and the
         // third removes the older "y". Undo must therefore restore "y" as well as leave out "ab".
         Type("ab");
         for (int i = 0; i < 3; ++i) Key(kbBack);
       },
       "x", "xy"},
      {"Del at the end of a run", "abcd", 1,
       [&] {
         // "aXbcd" loses "b" and "c" to the two Dels. The inserted X and the deleted "bc" are one
         // change, so one undo gives "abcd".
         Type("X");
         Key(kbDel);
         Key(kbDel);
       },
       "aXd", "abcd"},
      {"a cursor move ends the run", "", 0,
       [&] {
         // Left and Right bring the cursor back to where it was, yet "c" starts a new run, and
         // undo takes back just that letter.
         Type("ab");
         Key(kbLeft);
         Key(kbRight);
         Type("c");
       },
       "abc", "ab"},
      {"overwrite", "abc", 0,
       [&] {
         // The second Ins turns overwrite off again. The editor is shared by the cases, and later
         // ones type in insert mode.
         Key(kbIns);
         Type("XY");
         Key(kbIns);
       },
       "XYc", "abc"},
      {"a cut", "hello world", 0,
       [&] {
         editor->SetSelect(0, 6, false);
         Key(kbShiftDel);
       },
       "world", "hello world"},
      {"typing over a selection", "hello", 0,
       [&] {
         // E replaces "ell" and Y continues the run, so the deleted selection and both letters
         // come back in a single undo.
         editor->SetSelect(1, 4, false);
         Type("EY");
       },
       "hEYo", "hello"},
      {"a deleted line", "one\r\ntwo\r\n", 6, [&] { Key(kbCtrlY); }, "one\r\n", "one\r\ntwo\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor->SetText(c.text);
    editor->SetCurPtr(c.cursor, false);
    c.change();
    EXPECT_EQ(editor->GetText(), c.changed);
    // The key and the command below take two different ways to the same undo, so both are tested.
    Key(kbCtrlU);
    EXPECT_EQ(editor->GetText(), c.undone);
    Command(cmUndo);
    EXPECT_EQ(editor->GetText(), c.changed);
  }
}

// After SetText the remembered "x" no longer fits the text, and undoing it would damage "new".
TEST_F(EditorTest, TheClipboardKeepsNoUndoAndSetTextForgetsIt) {
  editor->SetText("abc");
  Type("x");
  editor->SetText("new");
  Key(kbCtrlU);
  EXPECT_EQ(editor->GetText(), "new");

  TEditor* clip = TEditor::Clipboard;
  // The fixture turned CanUndo off for the clipboard, so Undo must find nothing to take back here.
  clip->InsertText("kept", true);
  clip->Undo();
  EXPECT_EQ(clip->GetText(), "kept");
}

// Enter copies the blanks at the start of the line, tabs unchanged, but none from behind the
// cursor. With the cursor at 1 one blank is copied and the remaining " \tfoo" follows it, so the
// new line is "  \tfoo" once more.
TEST_F(EditorTest, AutoIndentRepeatsTheBlanksThatStartTheLine) {
  struct Case {
    const char* name;
    bool indent;
    std::size_t cursor;
    std::string result;
  };
  const std::string line = "  \tfoo";
  const Case cases[] = {
      {"off", false, 6, "  \tfoo\r\n"},
      {"on, at the end of the line", true, 6, "  \tfoo\r\n  \t"},
      {"on, inside the blanks: only those before the cursor", true, 1, " \r\n  \tfoo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor->SetText(line);
    // Ctrl+O switches the mode to its opposite, so it is pressed just when the mode differs from
    // what the case wants.
    if (editor->AutoIndent != c.indent) Key(kbCtrlO);
    editor->SetCurPtr(c.cursor, false);
    Key(kbEnter);
    EXPECT_EQ(editor->GetText(), c.result);
  }
  // Checks the last case: one blank, CR LF and one copied blank make 1 + 2 + 1 = 4.
  EXPECT_EQ(editor->CurPtr, 4u) << "the cursor follows the indent";
}

// A change that does not fit must be refused whole: one message, the text as it was and the line
// count still right.
TEST_F(EditorTest, AtTheBufferLimitChangesAreRefusedWithoutDamage) {
  // Two bytes below the limit: Enter (CR LF) still fits, then nothing more.
  std::string text(kMaxEditSize - 2, 'a');
  // Swaps two letters for a line break. The length stays, and the text has two lines, so that
  // Enter makes three.
  text.replace(100, 2, "\r\n");
  ASSERT_TRUE(editor->SetText(text));
  editor->SetCurPtr(50, false);
  Key(kbEnter);
  ASSERT_EQ(editor->Buffer.Length(), kMaxEditSize);
  EXPECT_TRUE(ScriptedDialogs::Asked.empty());

  std::string full = editor->GetText();
  Type("x");
  TEditor::Clipboard->InsertText("abc", true);
  Key(kbShiftIns);
  // One selected byte would be freed and three pasted, a growth of two. The paste must be refused
  // before the selection is deleted, or that byte would be lost.
  editor->SetSelect(0, 1, false);
  Key(kbShiftIns);
  EXPECT_EQ(ScriptedDialogs::Asked,
            (std::vector<int>{edOutOfMemory, edOutOfMemory, edOutOfMemory}));
  EXPECT_EQ(editor->GetText(), full);
  EXPECT_EQ(editor->Buffer.LineCount(), 3);

  // Ctrl+PgUp also drops the selection left from the refused paste. Del then removes the first
  // byte, and "y" takes the room it freed.
  Key(kbCtrlPgUp);
  Key(kbDel);
  Type("y");
  EXPECT_EQ(editor->Buffer.Length(), kMaxEditSize) << "a byte freed can be typed again";
  EXPECT_EQ(editor->GetText().substr(0, 2), "ya");
}

// A text of exactly the limit is accepted. Typing over a selection has to count the freed bytes
// first: 3 go and 1 comes, so it fits although the buffer is full.
TEST_F(EditorTest, ReplacingSelectionsAtTheLimitKeepsTheLength) {
  ASSERT_TRUE(editor->SetText(std::string(kMaxEditSize, 'a')));
  editor->SetSelect(10, 13, false);
  Type("b");
  EXPECT_EQ(editor->Buffer.Length(), kMaxEditSize - 2);
  EXPECT_FALSE(editor->SetText(std::string(kMaxEditSize + 1, 'a')));
  EXPECT_EQ(editor->Buffer.Length(), kMaxEditSize - 2) << "a text too long is not taken";
}

// FindText works on a plain buffer, so no application or fixture is needed. It returns the offset
// of the first match at or after from, or npos.
TEST(EditorSearchTest, FindTextHonoursCaseAndWholeWords) {
  TEditBuffer b;
  // "Ärger" spelt with 8Eh (Ä) and "ärger" with 84h (ä).
  ASSERT_TRUE(b.Assign("xABC abc abcd \x8Erger \x84rger"));
  struct Case {
    const char* name;
    std::string what;
    std::size_t from;
    std::uint16_t options;
    std::size_t found;
  };
  // What FindText returns when there is no match.
  constexpr std::size_t none = std::string_view::npos;
  // "ABC" is at 1, "abc" at 5 and "abcd" at 9. Whole words skip 1, because "x" stands in front of
  // it, so "ABC" with its case has no match at all. The 8Eh letter is at 14 and the 84h one at 20:
  // without case the search stops at 14, with case it goes on to 20. The text has 25 bytes, fewer
  // than the 40 searched for.
  const Case cases[] = {
      {"any case", "abc", 0, 0, 1},
      {"case sensitive", "abc", 0, efCaseSensitive, 5},
      {"from a later position", "abc", 2, 0, 5},
      {"whole words skip parts of words", "abc", 0, efWholeWordsOnly, 5},
      {"whole words and case", "ABC", 0, efWholeWordsOnly | efCaseSensitive, none},
      {"a word at the end of the text", "rger", 0, 0, 15},
      {"CP437 letters in either case", "\x84RGER", 0, 0, 14},
      {"CP437 letters with case", "\x84rger", 0, efCaseSensitive, 20},
      {"an empty text is never found", "", 0, 0, none},
      {"a text longer than the buffer", std::string(40, 'a'), 0, 0, none},
      {"not there", "xyz", 0, 0, none},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindText(b, c.what, c.from, c.options), c.found) << c.name;
  }
}

// Runs the real dialogs. The base constructor has already installed the scripted function, so this
// assignment comes after it and wins; the base destructor puts the default back.
class EditorDialogTest : public EditorTest {
 protected:
  // With real dialogs a test queues its keys before the dialog opens, since the dialog's modal
  // loop reads them from the same scripted input.
  EditorDialogTest() { TEditor::EditorDialog = StdEditorDialog; }
};

// With case sensitivity on, the "cat" at 0 is passed over and "Cat" at 4 is found. Searching again
// meets just the lower-case "cat" at 9, so the end is reported.
TEST_F(EditorDialogTest, FindSelectsTheMatchAndSearchAgainReportsTheEnd) {
  editor->SetText("cat Cat\r\ncat");
  input.PushKey(kbCtrlQ);
  PushKeys("F");  // Ctrl+Q F opens the find dialog
  PushKeys("Cat");
  input.PushKey(kbAltC);
  input.PushKey(kbEnter);
  Pump();
  EXPECT_EQ(editor->SelStart, 4u);
  EXPECT_EQ(editor->SelectedText(), "Cat");
  EXPECT_EQ(TEditor::FindStr, "Cat");
  EXPECT_EQ(TEditor::EditorFlags & efCaseSensitive, efCaseSensitive);

  std::string box;
  // Runs while the message box waits for input. The first call copies the 25 screen rows and
  // queues the Enter that closes the box; later calls see that box is filled and add no further
  // key.
  app.OnIdle = [&] {
    if (!box.empty()) return;
    for (int y = 0; y < 25; ++y) box += Row(y);
    input.PushKey(kbEnter);
  };
  Key(kbCtrlL);
  EXPECT_NE(box.find("Search string not found."), std::string::npos);
  EXPECT_EQ(editor->SelStart, 4u) << "the last match stays selected";
}

// "category" stays because the match is not a whole word, while "cat." counts, as a full stop ends
// a word. Case was not asked for, so "Cat" is replaced too.
TEST_F(EditorDialogTest, ReplaceAllWithWholeWordsAndNoPrompt) {
  editor->SetText("cat category Cat\r\ncat.");
  input.PushKey(kbCtrlQ);
  PushKeys("a");  // Ctrl+Q A opens the replace dialog
  PushKeys("cat");
  input.PushKey(kbTab);
  PushKeys("dog");
  input.PushKey(kbAltW);
  input.PushKey(kbAltP);  // the prompt is on by default
  // Replace all; without it one occurrence would be changed.
  input.PushKey(kbAltR);
  input.PushKey(kbEnter);
  Pump();
  EXPECT_EQ(editor->GetText(), "dog category dog\r\ndog.");
  EXPECT_EQ(TEditor::ReplaceStr, "dog");
}

TEST_F(EditorDialogTest, ThePromptAsksForEachOccurrence) {
  editor->SetText("a1 a2 a3 a4");
  TEditor::FindStr = "a";
  TEditor::ReplaceStr = "bb";
  // The settings that the replace dialog would fill in are set directly, so Ctrl+L goes straight
  // to replacing.
  TEditor::EditorFlags = efPromptOnReplace | efReplaceAll | efDoReplace;
  // The answers are queued first, because Key hands Ctrl+L directly to the application and the
  // prompts then read from the queue. An empty queue afterwards proves that all four were asked.
  PushKeys("yny");
  input.PushKey(kbEsc);
  Key(kbCtrlL);
  EXPECT_TRUE(input.Empty());
  EXPECT_EQ(editor->GetText(), "bb1 a2 bb3 a4") << "Yes, No, Yes, then Cancel";
}

// Every replacement adds one byte. The first fills the buffer to the limit and the second is
// refused, which must end the loop: one message, not one for each remaining "a".
TEST_F(EditorTest, ReplaceAllThatRunsIntoTheLimitStops) {
  editor->SetText(std::string(kMaxEditSize - 1, 'a'));
  TEditor::FindStr = "a";
  TEditor::ReplaceStr = "bb";
  TEditor::EditorFlags = efReplaceAll | efDoReplace;
  Key(kbCtrlL);
  EXPECT_EQ(editor->Buffer.Length(), kMaxEditSize);
  EXPECT_EQ(editor->GetText().substr(0, 3), "bba");
  EXPECT_EQ(ScriptedDialogs::Asked, std::vector<int>{edOutOfMemory});
}

TEST_F(EditorTest, TheWindowShowsTheTextTheSelectionAndTheIndicator) {
  editor->SetText("a\tb\r\nline two");
  // Selects "line", which starts at 5 behind "a", tab, "b" and CR LF. The cursor ends up at 9.
  editor->SetSelect(5, 9, false);
  EXPECT_EQ(TextRow(0).substr(0, 12), "a       b   ");
  EXPECT_EQ(TextRow(1).substr(0, 10), "line two  ");
  // A row below the text is blank over its full width: 40 columns less the two of the frame.
  EXPECT_EQ(TextRow(2), std::string(38, ' '));
  TPoint line2 = TextCell(0, 1);
  // Column 5 is the "t" of "two", outside the selection. Columns 0 and 3 are its first and last
  // cells.
  std::uint8_t normal = AttrAt(line2.x + 5, line2.y);
  EXPECT_NE(AttrAt(line2.x, line2.y), normal) << "the selected part has its own colour";
  EXPECT_EQ(AttrAt(line2.x + 3, line2.y), AttrAt(line2.x, line2.y));

  // The indicator on the bottom frame line: "line:column" and the modified mark.
  TPoint ind = window->MakeGlobal({2, window->Size.y - 1});
  auto indicator = [&] { return Row(ind.y).substr(static_cast<std::size_t>(ind.x), 14); };
  EXPECT_EQ(indicator(), "\xCD\xCD\xCD\xCD\xCD\xCD 2:5 \xCD\xCD\xCD") << "the colon at column 8";
  // Replaces "line" by "!", so the cursor goes from column 5 to column 2, counted from 1, and the
  // mark 0Fh takes the place of the first frame character.
  Type("!");
  EXPECT_EQ(indicator(), "\x0F\xCD\xCD\xCD\xCD\xCD 2:2 \xCD\xCD\xCD");
}

// There are 31 lines, and the last has 63 characters. Ctrl+PgDn puts the cursor behind them in
// column 63, counted from 0, and the view scrolls just far enough to show that cell at the right
// edge. That is where the + 1 and the blank after "END" come from.
TEST_F(EditorTest, TheViewScrollsWithTheCursorAndTheBarsFollow) {
  std::string text;
  for (int i = 0; i < 30; ++i) text += "line " + std::to_string(i) + "\r\n";
  text += std::string(60, 'x') + "END";
  editor->SetText(text);
  Key(kbCtrlPgDn);
  EXPECT_EQ(editor->Delta.y, 31 - editor->Size.y);
  EXPECT_EQ(editor->VScrollBar->Value, editor->Delta.y);
  EXPECT_EQ(editor->Delta.x, 63 - editor->Size.x + 1);
  EXPECT_EQ(editor->HScrollBar->Value, editor->Delta.x);
  EXPECT_EQ(TextRow(editor->Size.y - 1).substr(editor->Size.x - 4, 4), "END ");

  // The bar moves the text; the cursor stays where it was in the text.
  editor->VScrollBar->SetValue(0);
  editor->HScrollBar->SetValue(0);
  EXPECT_EQ(editor->Delta, (TPoint{0, 0}));
  EXPECT_EQ(TextRow(0).substr(0, 7), "line 0 ");
  EXPECT_EQ(editor->CurPtr, editor->Buffer.Length());
}

// The second line starts at 12, behind ten letters and CR LF. The drag from (2, 0) to (9, 1)
// therefore selects from 2 up to 12 + 9 = 21.
TEST_F(EditorTest, TheMousePlacesTheCursorAndSelects) {
  editor->SetText("first line\r\nsecond word here");
  TPoint a = TextCell(2, 0);
  input.PushMouse(platform::InputKind::MouseDown, a.x, a.y, platform::mbLeftButton);
  input.PushMouse(platform::InputKind::MouseUp, a.x, a.y, 0);
  Pump();
  EXPECT_EQ(editor->CurPtr, 2u);

  TPoint b = TextCell(9, 1);
  input.PushMouse(platform::InputKind::MouseDown, a.x, a.y, platform::mbLeftButton);
  input.PushMouse(platform::InputKind::MouseMove, b.x, b.y, platform::mbLeftButton);
  input.PushMouse(platform::InputKind::MouseUp, b.x, b.y, 0);
  // Lets time pass before Pump reads the press. It falls on the same cell as the click before and
  // would otherwise count as a double click.
  clock.Advance(1000);
  Pump();
  EXPECT_EQ(editor->SelectedText(), "rst line\r\nsecond wo");

  TPoint w = TextCell(8, 1);
  clock.Advance(1000);
  // Here the clock stands still between the two presses, which makes them a double click. The cell
  // is the "o" of "word".
  for (int i = 0; i < 2; ++i) {
    input.PushMouse(platform::InputKind::MouseDown, w.x, w.y, platform::mbLeftButton);
    input.PushMouse(platform::InputKind::MouseUp, w.x, w.y, 0);
  }
  Pump();
  EXPECT_EQ(editor->SelectedText(), "word") << "a double click selects the word";

  TPoint past = TextCell(30, 0);
  input.PushMouse(platform::InputKind::MouseDown, past.x, past.y, platform::mbLeftButton);
  input.PushMouse(platform::InputKind::MouseUp, past.x, past.y, 0);
  clock.Advance(1000);
  Pump();
  EXPECT_EQ(editor->CurPtr, 10u) << "right of a line's end: its end";

  TPoint shifted = TextCell(6, 1);
  // Built by hand to carry the Shift state, which the PushMouse calls do not give. The cursor is
  // at 10 from the click before and becomes the anchor; the new end is 12 + 6 = 18.
  platform::InputEvent down;
  down.Kind = platform::InputKind::MouseDown;
  down.X = shifted.x;
  down.Y = shifted.y;
  down.Buttons = platform::mbLeftButton;
  down.ShiftState = platform::kbLeftShift;
  input.Push(down);
  input.PushMouse(platform::InputKind::MouseUp, shifted.x, shifted.y, 0);
  clock.Advance(1000);
  Pump();
  EXPECT_EQ(editor->SelectedText(), "\r\nsecond") << "Shift with a click extends the selection";
}

// A notch of the wheel over the text scrolls it three lines, the cursor stays.
TEST_F(EditorTest, TheWheelScrollsTheTextUnderThePointer) {
  // Sixty lines are far more than the window shows, so the end of the text does not cut the
  // scrolling short.
  std::string text;
  for (int i = 0; i < 60; ++i) text += "line " + std::to_string(i) + "\r\n";
  editor->SetText(text);
  TPoint p = TextCell(3, 2);
  // Sends one wheel event at a cell inside the text. A positive notch scrolls towards the end: two
  // give 6, and one back gives 3.
  auto wheel = [&](int notch) {
    platform::InputEvent e;
    e.Kind = platform::InputKind::MouseWheel;
    e.X = p.x;
    e.Y = p.y;
    e.Wheel = notch;
    input.Push(e);
    Pump();
  };
  wheel(1);
  wheel(1);
  EXPECT_EQ(editor->Delta.y, 6);
  wheel(-1);
  EXPECT_EQ(editor->Delta.y, 3);
  EXPECT_EQ(editor->CurPtr, 0u);
}

}  // namespace
