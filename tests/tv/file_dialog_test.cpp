// The framework's file dialog: name completion, validation by changing the
// directory, "Invalid file name.", the name field following the list, and a
// modal run with its data record.
#include "tv/file_dialog.h"

#include <array>

#include "tests/tv/file_dir_fixture.h"
#include "tv/file_dialog_hook.h"
#include "tv/file_input_line.h"
#include "tv/history_list.h"

namespace {

// Tests the file dialog against a small directory tree with known files. The dialog is mostly
// inserted into the desktop without being run: a test writes the name field, calls Valid with the
// command that would end the dialog, and looks at the directory, pattern and list afterwards.
// Valid returns false both for a bad name and for one that only changes the directory or pattern.
// The last tests also run the dialog modally, with queued keys.
class FileDialogTest : public FileDirTest {
 protected:
  FileDialogTest() {
    // The history list outlives a dialog, so entries of an earlier test must go first. The 7 below
    // is the history number the tests look under.
    ClearHistory();
    dialog = new TFileDialog(dir + "/*.log", "Open", "~N~ame", fdOKButton | fdClearButton, 7);
    app.DeskTop->Insert(dialog);
    dialog->Select();
  }
  // The fixture owns the dialog unless a test hands it over and sets the pointer to null, which
  // makes this delete do nothing.
  ~FileDialogTest() override { delete dialog; }

  // Writes the field directly, without key events, so the old content is replaced and no
  // completion or list movement takes place.
  void Type(const std::string& text) { dialog->FileName->Data = text; }

  TFileDialog* dialog;
};

using Record = std::array<unsigned char, kFileNameMax + 1>;

// The record holds a length byte and then the characters. The text must not be longer than
// kFileNameMax, as the copy does not check it.
Record RecordOf(const std::string& text) {
  Record r{};
  r[0] = static_cast<unsigned char>(text.size());
  std::copy(text.begin(), text.end(), r.begin() + 1);
  return r;
}

std::string TextOf(const Record& r) { return std::string(r.begin() + 1, r.begin() + 1 + r[0]); }

}  // namespace

TEST_F(FileDialogTest, StartsInThePatternsDirectory) {
  EXPECT_EQ(dialog->Directory, dir + "/");
  EXPECT_EQ(dialog->WildCard, "*.log");
  EXPECT_EQ(dialog->FileName->Data, dir + "/*.log");
  // Matching ignores case, so "Beta.LOG" fits "*.log". Directories come after the files whatever
  // the pattern, with the parent last.
  EXPECT_EQ(Texts(*dialog->FileList),
            (std::vector<std::string>{"Beta.LOG", "zeta.log", "Another/", "sub/", "../"}));
}

TEST_F(FileDialogTest, CompletesNamesToFullPathsWithThePatternsExtension) {
  struct Case {
    const char* typed;
    const char* wildCard;
    std::string full;
  } cases[] = {
      {"today", "*.log", dir + "/today.log"},
      {"  today  ", "*.log", dir + "/today.log"},
      {"today.txt", "*.log", dir + "/today.txt"},
      {"today", "*.M*", dir + "/today"},  // the extension has a wildcard
      {"today", "*", dir + "/today"},
      {"sub", "*.log", dir + "/sub"},  // a directory gets no extension
      {"sub/../x", "*.log", dir + "/x.log"},
      {"/tmp/abs.dat", "*.log", "/tmp/abs.dat"},
  };
  for (const Case& c : cases) {
    // The extension is taken from WildCard when the name is asked for, so "today" ends in ".log"
    // under "*.log" and stays bare under "*".
    dialog->WildCard = c.wildCard;
    Type(c.typed);
    EXPECT_EQ(dialog->GetFileName(), c.full) << c.typed;
  }
}

TEST_F(FileDialogTest, AWildcardChangesThePatternAndDirectoryInsteadOfEnding) {
  Type("sub/*.LOG");
  EXPECT_FALSE(dialog->Valid(cmOK));
  EXPECT_EQ(dialog->Directory, dir + "/sub/");
  EXPECT_EQ(dialog->WildCard, "*.LOG");
  EXPECT_EQ(Texts(*dialog->FileList), (std::vector<std::string>{"inner.log", "../"}));
  EXPECT_TRUE(dialog->FileList->GetState(sfSelected));
  // The name field follows the list that now has the focus.
  EXPECT_EQ(dialog->FileName->Data, "inner.log");
}

TEST_F(FileDialogTest, ADirectoryNameChangesToItInsteadOfEnding) {
  Type("Another");
  EXPECT_FALSE(dialog->Valid(cmOK));
  EXPECT_EQ(dialog->Directory, dir + "/Another/");
  EXPECT_EQ(Texts(*dialog->FileList), (std::vector<std::string>{"../"}));
  // Going up again uses the other accepting command, which has to check the name just as cmOK
  // does.
  Type("..");
  EXPECT_FALSE(dialog->Valid(cmFileOpen));
  EXPECT_EQ(dialog->Directory, dir + "/");
}

TEST_F(FileDialogTest, AMissingDirectoryInAPatternKeepsTheDialogAsItWas) {
  // The answer has to be arranged first, because Valid shows the box before it returns.
  AnswerBoxes("Invalid drive or directory");
  Type("nowhere/*.txt");
  EXPECT_FALSE(dialog->Valid(cmOK));
  EXPECT_GT(BoxesSeen, 0);
  EXPECT_EQ(dialog->Directory, dir + "/");
  EXPECT_EQ(dialog->WildCard, "*.log");
}

TEST_F(FileDialogTest, InvalidNamesShowAMessageAndKeepTheDialogOpen) {
  // Three ways to fail: a directory that does not exist, a control character, and a name too long
  // for the record.
  const std::string names[] = {"nowhere/x.txt", std::string("bad\x01name"),
                               "/" + std::string(90, 'a')};
  for (const std::string& name : names) {
    // Reset for each name, so that each one must bring up a box of its own.
    BoxesSeen = 0;
    AnswerBoxes("Invalid file name.");
    Type(name);
    EXPECT_FALSE(dialog->Valid(cmOK)) << name;
    EXPECT_GT(BoxesSeen, 0) << name;
    EXPECT_TRUE(dialog->FileName->GetState(sfSelected));
  }
}

TEST_F(FileDialogTest, AnAcceptedNameIsRecordedInTheHistory) {
  Type("new");
  EXPECT_TRUE(dialog->Valid(cmOK));
  // The history keeps the name as typed, not the completed path.
  EXPECT_EQ(HistoryStr(7, 0), "new");
}

TEST_F(FileDialogTest, ClearAndCancelEndWithoutChecking) {
  Type("*.what");
  // With cmOK this wildcard would become the new pattern and the dialog would stay open. Clear and
  // cancel skip that and leave the history empty.
  EXPECT_TRUE(dialog->Valid(cmFileClear));
  EXPECT_TRUE(dialog->Valid(cmCancel));
  Record r{};
  dialog->GetData(r.data());
  EXPECT_EQ(TextOf(r), dir + "/*.what");
  EXPECT_EQ(HistoryCount(7), 0);
  // A name the record cannot hold whole is not handed back cut short.
  AnswerBoxes("Invalid file name.");
  Type("/" + std::string(90, 'a'));
  EXPECT_FALSE(dialog->Valid(cmFileClear));
  EXPECT_GT(BoxesSeen, 0);
}

TEST_F(FileDialogTest, TheNameFieldFollowsTheListOnlyWhileItHasNoFocus) {
  dialog->FileList->FocusItem(1);
  EXPECT_EQ(dialog->FileName->Data, dir + "/*.log");  // the field has the focus
  dialog->FileList->Select();
  dialog->FileList->FocusItem(1);
  EXPECT_EQ(dialog->FileName->Data, "zeta.log");
  // Item 3 is the directory "sub/". The field shows it joined with the current pattern, so
  // accepting it would open that directory with the same filter.
  dialog->FileList->FocusItem(3);
  EXPECT_EQ(dialog->FileName->Data, "sub/*.log");
}

TEST_F(FileDialogTest, RunsModallyFromAStartPatternToAFullName) {
  // The dialog must leave the desktop first because ExecuteDialog inserts it itself.
  app.DeskTop->Remove(dialog);
  Record r = RecordOf(dir + "/sub/*.log");
  for (char c : std::string("fresh")) input.PushKey(static_cast<std::uint16_t>(c));
  input.PushKey(kbEnter);
  TFileDialog* run = dialog;
  // ExecuteDialog takes the dialog over, so the fixture must let go of it or it would be deleted
  // twice.
  dialog = nullptr;
  EXPECT_EQ(app.ExecuteDialog(run, r.data()), cmOK);
  // The record works both ways: it brings in the start pattern and takes back the result. The
  // typed "fresh" replaces the pattern in the field and gets its directory and extension.
  EXPECT_EQ(TextOf(r), dir + "/sub/fresh.log");
}

TEST_F(FileDialogTest, TheInfoPaneShowsThePatternAndTheFocusedEntry) {
  dialog->FileList->Select();
  dialog->FileList->FocusItem(0);
  app.Redraw();
  TPoint at = dialog->MakeGlobal({2, 16});
  // Cuts a screen row from the pane's left edge on, so the checks can compare from the start of
  // the text.
  auto line = [&](int y) { return Row(at.y + y).substr(static_cast<std::size_t>(at.x)); };
  EXPECT_TRUE(line(0).starts_with(dir + "/*.log ")) << line(0);
  EXPECT_TRUE(line(1).starts_with("Beta.LOG        1234  May  3, 1996   2:05pm ")) << line(1);
  dialog->FileList->FocusItem(3);
  app.Redraw();
  EXPECT_NE(Row(at.y + 1).find("sub  Directory  "), std::string::npos);
}

TEST_F(FileDialogTest, TheEditorHookAsksForANameAndReturnsItInFull) {
  struct Case {
    std::vector<std::uint16_t> keys;
    std::uint16_t result;
    std::string name;
  } cases[] = {
      {{'a', '.', 't', 'x', 't', kbEnter}, cmOK, dir + "/sub/a.txt"},
      {{kbEsc}, cmCancel, "untouched"},
  };
  std::filesystem::path previous = std::filesystem::current_path();
  for (const Case& c : cases) {
    // The typed name has no directory, so the expected path depends on the working directory.
    std::filesystem::current_path(dir + "/sub");
    for (std::uint16_t k : c.keys) input.PushKey(k);
    // The preset value shows that Esc leaves the caller's string alone.
    std::string name = "untouched";
    EXPECT_EQ(FileDialogEditorHook("Save file as", name), c.result);
    EXPECT_EQ(name, c.name);
  }
  // The working directory belongs to the whole process, so it is restored for the tests that
  // follow.
  std::filesystem::current_path(previous);
}
