// The program's file dialog: its layout, buttons and option word, the two
// lists and their order, the full paths in the name field, the info pane and
// the directory line, and what the buttons return.
#include "editors/file_dialog_ex.h"

#include <unistd.h>

#include <array>
#include <typeinfo>

#include "editors/dir_list_ex.h"
#include "editors/dir_path_text.h"
#include "editors/file_collection_ex.h"
#include "editors/file_info_pane_ex.h"
#include "editors/file_list_ex.h"
#include "editors/file_name_line_ex.h"
#include "tests/tv/file_dir_fixture.h"
#include "tv/button.h"
#include "tv/history.h"
#include "tv/history_list.h"
#include "tv/label.h"
#include "tv/scroll_bar.h"

namespace {

// Builds a real dialog on the scripted desktop over a directory of prepared files and checks what
// its views hold, draw and return. Make creates and inserts the dialog; the tests then move the
// focus, type or call Valid, while Views finds views by their class. The fixture's pointer owns
// the dialog, so a test that builds several in a loop deletes the old one first. Tests that run
// the dialog take it off the desktop beforehand, and those using ExecuteDialog also clear the
// pointer.
class FileDialogExTest : public FileDirTest {
 protected:
  // The history is not part of the dialog and would outlive it; emptied here, entry 0 of list 2
  // can only come from the running test.
  FileDialogExTest() { ClearHistory(); }
  ~FileDialogExTest() override { delete dialog; }

  // An empty pattern stands for the fixture directory's *.LOG files. The pointer is overwritten
  // without deleting the former dialog, so a caller that makes a second one must delete the first.
  TFileDialogEx* Make(std::uint16_t options, const std::string& pattern = "") {
    dialog = new TFileDialogEx(pattern.empty() ? dir + "/*.LOG" : pattern, "Logfile", "~F~ile name",
                               options, 2);
    app.DeskTop->Insert(dialog);
    dialog->Select();
    return dialog;
  }
  // Collects the subviews of class T or a class derived from it, in the order Subviews gives them;
  // the button test relies on that order.
  template <class T>
  std::vector<T*> Views() const {
    std::vector<T*> out;
    for (TView* v : dialog->Subviews())
      if (auto* t = dynamic_cast<T*>(v)) out.push_back(t);
    return out;
  }

  TFileDialogEx* dialog = nullptr;
};

using Record = std::array<unsigned char, kFileNameMax + 1>;

// The first byte is the length and the text follows it: 3, 'a', 'b', 'c' gives "abc". Bytes after
// that length are ignored.
std::string TextOf(const Record& r) { return std::string(r.begin() + 1, r.begin() + 1 + r[0]); }

}  // namespace

TEST_F(FileDialogExTest, LaysOutItsViewsWhereOperatorsExpectThem) {
  Make(0x000F);
  EXPECT_EQ(dialog->Size, (TPoint{49, 18}));
  TPoint desk = app.DeskTop->Size;
  // The dialog is centred and an odd remainder is rounded down: on a desktop 80 columns wide it
  // would start at (80 - 49) / 2 = 15.
  EXPECT_EQ(dialog->Origin, (TPoint{(desk.x - 49) / 2, (desk.y - 18) / 2}));
  struct Case {
    TView* view;
    TRect bounds;
  } cases[] = {
      {dialog->FileName, TRect(2, 2, 31, 3)},
      {Views<THistory>().at(0), TRect(31, 2, 34, 3)},
      {dialog->FileList, TRect(2, 6, 16, 16)},
      {dialog->FileList->VScrollBar, TRect(16, 6, 17, 16)},
      {dialog->DirList, TRect(18, 6, 32, 16)},
      {dialog->DirList->VScrollBar, TRect(32, 6, 33, 16)},
      {Views<TDirPathText>().at(0), TRect(2, 4, 31, 5)},
      {Views<TFileInfoPaneEx>().at(0), TRect(2, 16, 47, 17)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.view->GetBounds(), c.bounds) << typeid(*c.view).name();
  EXPECT_NE(dynamic_cast<TFileNameLineEx*>(dialog->FileName), nullptr);
  EXPECT_EQ(dialog->FileName->MaxLen, 79);
  EXPECT_EQ(Views<THistory>().at(0)->HistoryId, 2);

  std::vector<std::pair<std::string, TRect>> labels;
  for (TLabel* l : Views<TLabel>()) labels.emplace_back(l->Text, l->GetBounds());
  // The tildes mark the shortcut letter and take no column. Each label is one column wider than
  // its visible text: "~F~iles" shows 5 characters and spans columns 2 to 8, the end being
  // exclusive.
  EXPECT_EQ(labels,
            (std::vector<std::pair<std::string, TRect>>{{"~F~ile name", TRect(2, 1, 12, 2)},
                                                        {"~F~iles", TRect(2, 5, 8, 6)},
                                                        {"~D~irectories", TRect(18, 5, 30, 6)}}));
  EXPECT_TRUE(dialog->FileName->GetState(sfSelected));
}

// Comparing the cases gives the single bits: 0x0004 adds Replace, 0x0010 adds Help, and 0x0001 is
// Open, the one bit 0x0011 shares with 0x000F. Cancel is there even for 0x0000. The first button
// is the default unless it is Cancel.
TEST_F(FileDialogExTest, TheOptionWordChoosesTheButtons) {
  struct Expected {
    std::string title;
    std::uint16_t command;
    bool isDefault;
  };
  struct Case {
    std::uint16_t options;
    std::vector<Expected> buttons;
  } cases[] = {
      {0x000F,
       {{"O~K~     ", cmOK, true},
        {"~O~pen   ", 800, false},
        {"~R~eplace", 801, false},
        {"~E~rase  ", 802, false},
        {"~C~ancel ", cmCancel, false}}},
      {0x000B,
       {{"O~K~     ", cmOK, true},
        {"~O~pen   ", 800, false},
        {"~E~rase  ", 802, false},
        {"~C~ancel ", cmCancel, false}}},
      {0x0011,
       {{"~O~pen   ", 800, true}, {"~C~ancel ", cmCancel, false}, {"~H~elp   ", cmHelp, false}}},
      {0x0000, {{"~C~ancel ", cmCancel, false}}},
  };
  for (const Case& c : cases) {
    delete dialog;
    // The buttons do not depend on the lists, so the directory need not be read.
    Make(static_cast<std::uint16_t>(c.options | fdxNoLoadDir));
    std::vector<TButton*> buttons = Views<TButton>();  // in insertion order
    // The loop indexes both vectors with i, so a difference in length has to end the test here.
    ASSERT_EQ(buttons.size(), c.buttons.size()) << c.options;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      EXPECT_EQ(buttons[i]->Title, c.buttons[i].title) << c.options;
      EXPECT_EQ(buttons[i]->Command, c.buttons[i].command) << c.options;
      EXPECT_EQ((buttons[i]->Flags & bfDefault) != 0, c.buttons[i].isDefault) << c.options;
      // Buttons are two rows high and start three rows apart, so the third (i = 2) covers rows 8
      // and 9.
      int top = 2 + 3 * static_cast<int>(i);
      EXPECT_EQ(buttons[i]->GetBounds(), TRect(35, top, 46, top + 2)) << c.options;
    }
  }
}

TEST_F(FileDialogExTest, CallersCaptionsAreUsedUpToSixteenCharacters) {
  std::string saved = OkCaption;
  OkCaption = "~A~ppend with a very long caption";
  Make(0x000F | fdxNoLoadDir);
  // OkCaption is shared by all dialogs and is put back as soon as this one is built; the button
  // must already hold its own text. The tildes count towards the sixteen characters.
  OkCaption = saved;
  EXPECT_EQ(Views<TButton>().front()->Title, "~A~ppend with a ");
}

TEST_F(FileDialogExTest, ListsFilesAndDirectoriesApartWithTheParentFirst) {
  Make(0x000F);
  // "zeta.log" is listed under the pattern *.LOG, so matching ignores case. The directories below
  // are listed without matching the pattern and carry a slash at the end.
  EXPECT_EQ(Texts(*dialog->FileList), (std::vector<std::string>{"Beta.LOG", "zeta.log"}));
  EXPECT_EQ(Texts(*dialog->DirList), (std::vector<std::string>{"../", "Another/", "sub/"}));
  EXPECT_EQ(dialog->FileList->NumCols, 1);
}

TEST(FileCollectionEx, ParentFirstDrivesAfterDirectoriesOtherwiseByName) {
  auto rec = [](const char* name, std::uint8_t attr) {
    TSearchRec r;
    r.Name = name;
    r.Attr = attr;
    return r;
  };
  // A drive has the directory bit as well, so the volume bit is what tells it from a directory. It
  // sorts "A:" behind "zdir", although by name alone it would come first.
  const std::uint8_t drive = faDirectory | faVolumeID;
  struct Case {
    TSearchRec a, b;
    int order;
  } cases[] = {
      {rec("same", faDirectory), rec("same", faArchive), 0},
      {rec("..", faDirectory), rec("Adir", faDirectory), -1},
      {rec("zdir", faDirectory), rec("..", faDirectory), 1},
      {rec("A:", drive), rec("zdir", faDirectory), 1},
      {rec("zdir", faDirectory), rec("A:", drive), -1},
      {rec("B:", drive), rec("C:", drive), -1},
      {rec("Zeta", faDirectory), rec("alpha", faDirectory), -1},  // byte order: capitals first
      {rec("file", faArchive), rec("dir", faDirectory), 1},       // files and directories alike
  };
  TFileCollectionEx list(5, 5);
  for (const Case& c : cases)
    EXPECT_EQ(list.Compare(c.a, c.b), c.order) << c.a.Name << " : " << c.b.Name;
}

TEST_F(FileDialogExTest, TheRootListsNoParentEntry) {
  Make(0x000F, "/*");
  for (const std::string& text : Texts(*dialog->DirList)) EXPECT_NE(text, "../");
  EXPECT_EQ(dialog->Directory, "/");
}

TEST_F(FileDialogExTest, TheNameFieldShowsFullPathsOfFocusedFiles) {
  Make(0x000F);
  dialog->FileList->Select();
  dialog->FileList->FocusItem(1);
  EXPECT_EQ(dialog->FileName->Data, dir + "/zeta.log");
  // Nothing has moved the focus in this list, so its first entry, the parent, is announced. A
  // directory is shown as its entry plus the current pattern, not as a full path.
  dialog->DirList->Select();  // the list with the focus announces its entry
  EXPECT_EQ(dialog->FileName->Data, "../*.LOG");
  dialog->DirList->FocusItem(2);
  EXPECT_EQ(dialog->FileName->Data, "sub/*.LOG");
  dialog->FileList->Select();
  // The file list kept its own focused item, 1, while the other list was in use.
  EXPECT_EQ(dialog->FileName->Data, dir + "/zeta.log");
}

TEST_F(FileDialogExTest, AFileWhoseFullNameIsTooLongIsNeverReturnedCutShort) {
  // The directory's full name takes 75 characters; with the file's name it
  // has 90, more than the 79 the field and the record hold. Cut at 79 it
  // would read ".../a.b." and name another file.
  const std::string name = "a.b.c.d.e.f.LOG";
  // The 2 stands for the slashes before and after the new directory's name, which are part of the
  // 75 characters.
  const std::size_t subLength = 75 - (dir.size() + 2);
  ASSERT_GT(subLength, 0u);
  const std::string sub = dir + "/" + std::string(subLength, 's');
  MakeFile(sub.substr(dir.size() + 1) + "/" + name, "text");
  Make(0x000F, sub + "/*.LOG");
  dialog->FileList->Select();
  dialog->FileList->FocusItem(0);
  // The field falls back to the bare name, which fits. Valid then has to refuse it with a box
  // rather than let a shortened path through.
  EXPECT_EQ(dialog->FileName->Data, name);
  AnswerBoxes("Invalid file name.");
  EXPECT_FALSE(dialog->Valid(cmOK));
  EXPECT_GT(BoxesSeen, 0);
}

TEST_F(FileDialogExTest, ChoosingADirectoryEntryChangesToIt) {
  Make(0x000F);
  dialog->DirList->Select();
  dialog->DirList->FocusItem(2);
  EXPECT_FALSE(dialog->Valid(cmOK));
  EXPECT_EQ(dialog->Directory, dir + "/sub/");
  EXPECT_EQ(Texts(*dialog->FileList), (std::vector<std::string>{"inner.log"}));
  EXPECT_EQ(Texts(*dialog->DirList), (std::vector<std::string>{"../"}));
}

TEST_F(FileDialogExTest, AnEmptyFileListKeepsTheNameField) {
  Make(0x000F, dir + "/*.none");
  EXPECT_EQ(dialog->FileList->Range, 0);
  dialog->FileList->Select();
  // With a range of 0 there is no file to announce, so focusing item 0 must leave the pattern in
  // the field.
  dialog->FileList->FocusItem(0);
  EXPECT_EQ(dialog->FileName->Data, dir + "/*.none");
}

// The clock has twelve hours: 0:07 becomes 12:07am, 12:00 becomes 12:00pm and 14:05 becomes
// 02:05pm. A directory shows <Dir> where a file shows its size, while an empty file shows 0.
TEST_F(FileDialogExTest, TheInfoPaneShowsNameSizeDateAndTime) {
  struct Case {
    const char* name;
    std::uint8_t attr;
    std::uint32_t size;
    TDateTime time;
    const char* line;
  } cases[] = {
      {"Beta.LOG",
       faArchive,
       1234,
       {1996, 5, 3, 14, 5, 0},
       "Beta.LOG      1234       05/03/1996  02:05pm"},
      {"sub",
       faDirectory,
       0,
       {2001, 12, 24, 0, 7, 0},
       "sub           <Dir>      12/24/2001  12:07am"},
      {"noon",
       faArchive,
       0,
       {1980, 1, 1, 12, 0, 0},
       "noon          0          01/01/1980  12:00pm"},
      {"morning",
       faArchive,
       7,
       {1999, 9, 9, 11, 59, 0},
       "morning       7          09/09/1999  11:59am"},
  };
  for (const Case& c : cases) {
    TSearchRec r;
    r.Name = c.name;
    r.Attr = c.attr;
    r.Size = c.size;
    r.Time = PackTime(c.time);
    EXPECT_EQ(InfoLineEx(r), c.line);
  }
}

TEST_F(FileDialogExTest, DrawsTheFocusedFilesLineAndTheDirectory) {
  Make(0x000F);
  app.Redraw();
  auto text = [this](int x, int y, int width) {
    // Row takes screen rows, so positions inside the dialog are converted first; the checks then
    // hold wherever the dialog is centred.
    TPoint at = dialog->MakeGlobal({x, y});
    return Row(at.y).substr(static_cast<std::size_t>(at.x), static_cast<std::size_t>(width));
  };
  std::string pane = text(2, 16, 45);
  EXPECT_EQ(pane, " Beta.LOG      1234       05/03/1996  02:05pm");
  std::string path = text(2, 4, 29);
  std::string expected = " " + dir + "/";
  // The line fills its whole width of 29, so the expected text is padded with blanks, or cut if
  // the path is longer.
  expected.resize(29, ' ');
  EXPECT_EQ(path, expected);
  EXPECT_EQ(text(3, 3, 9), "Directory");
}

TEST_F(FileDialogExTest, TooManyEntriesSayWhichList) {
  struct Case {
    bool files;
    const char* message;
  } cases[] = {{true, "Too many files."}, {false, "Too many directories."}};
  for (const Case& c : cases) {
    delete dialog;
    // The limit must be set before anything is read, so the dialog is made without loading and
    // ReadDirectory is called by hand below.
    Make(0x000F | fdxNoLoadDir);
    // The two lists have different classes; the cast gives both branches of the conditional the
    // common type TFileList*.
    TFileList* list = c.files ? static_cast<TFileList*>(dialog->FileList) : dialog->DirList;
    list->MaxEntries = 1;
    BoxesSeen = 0;
    AnswerBoxes(c.message);
    dialog->ReadDirectory();
    EXPECT_GT(BoxesSeen, 0) << c.message;
    EXPECT_EQ(list->Range, 1) << c.message;
  }
  // The dialog left over is the one from the second case, where the directory list had room for a
  // single entry.
  EXPECT_EQ(Texts(*dialog->DirList), (std::vector<std::string>{"../"}));  // the parent stays
}

TEST_F(FileDialogExTest, EraseReturnsTheFieldEvenWhenItIsAPattern) {
  Make(0x000B);
  Record r{};
  r[0] = static_cast<unsigned char>((dir + "/*.LOG").size());
  std::copy_n((dir + "/*.LOG").begin(), r[0], r.begin() + 1);
  input.PushKey(kbAltE);
  TFileDialogEx* run = dialog;
  // Make has already inserted the dialog, and running it inserts it again, so it has to leave the
  // desktop first.
  app.DeskTop->Remove(dialog);
  // ExecuteDialog disposes of the dialog when the run ends; with the pointer kept, the fixture
  // would delete it a second time.
  dialog = nullptr;
  EXPECT_EQ(app.ExecuteDialog(run, r.data()), 802);
  EXPECT_EQ(TextOf(r), dir + "/*.LOG");
}

TEST_F(FileDialogExTest, ADoubleClickedFileEndsWithOKAndIsRemembered) {
  Make(0x000F);
  // The position is taken while the dialog is still on the desktop, because its screen coordinates
  // depend on its owner.
  TPoint second = dialog->FileList->MakeGlobal({1, 1});  // zeta.log, where the run shows it
  TFileDialogEx* run = dialog;
  app.DeskTop->Remove(dialog);
  dialog = nullptr;
  Record r{};
  // Two presses and releases at one spot, queued before the run starts, are read as a double
  // click.
  for (int i = 0; i < 2; ++i) {
    input.PushMouse(platform::InputKind::MouseDown, second.x, second.y, platform::mbLeftButton);
    input.PushMouse(platform::InputKind::MouseUp, second.x, second.y, 0);
  }
  r[0] = 0;
  EXPECT_EQ(app.ExecuteDialog(run, r.data()), cmOK);
  EXPECT_EQ(TextOf(r), dir + "/zeta.log");
  EXPECT_EQ(HistoryStr(2, 0), dir + "/zeta.log");
}

TEST_F(FileDialogExTest, ADoubleClickedDirectoryChangesToItAndRecordsTheField) {
  Make(0x000F);
  TPoint sub = dialog->DirList->MakeGlobal({1, 2});  // "sub/", below "../" and "Another/"
  TFileDialogEx* run = dialog;
  // The pointer stays set here: ExecView leaves the dialog alive, so its Directory can be read
  // after the run and the fixture deletes it.
  app.DeskTop->Remove(dialog);
  for (int i = 0; i < 2; ++i) {
    input.PushMouse(platform::InputKind::MouseDown, sub.x, sub.y, platform::mbLeftButton);
    input.PushMouse(platform::InputKind::MouseUp, sub.x, sub.y, 0);
  }
  // Changing directory does not end the dialog, so Escape is queued behind the clicks to finish
  // the run.
  input.PushKey(kbEsc);
  EXPECT_EQ(app.DeskTop->ExecView(run), cmCancel);
  EXPECT_EQ(run->Directory, dir + "/sub/");
  EXPECT_EQ(HistoryStr(2, 0), "sub/*.LOG");
}

TEST_F(FileDialogExTest, EveryChangeOfDirectoryShowsTheNewDirectoryInFieldLineAndPane) {
  MakeFile("zdir/Zeta.LOG", "text");
  MakeFile("zdir/b.txt", "text");
  MakeFile("Sub1/notes.txt", "text");
  MakeFile("locked/secret.LOG", "text");
  std::filesystem::permissions(dir + "/locked", std::filesystem::perms::none);
  // Without this check the locked case would fail for root, who would see secret.LOG in the list.
  const bool canLock = geteuid() != 0;  // root reads any directory
  struct Case {
    std::string start;     // the start pattern, below dir
    std::string typed;     // typed into the name field, then Enter
    std::string shownDir;  // the directory listed then, below dir
    std::string field;     // the name field then, below dir
    std::string pane;      // the start of the info pane then
  } cases[] = {
      {"*.LOG", "zdir/*.LOG", "zdir/", "zdir/Zeta.LOG", "Zeta.LOG      4"},
      {"*.LOG", "Another/*.LOG", "Another/", "Another/*.LOG", ""},  // nothing matches
      {"sub/*.LOG", "../Sub1/*.LOG", "Sub1/", "Sub1/*.LOG", ""},
      {"sub/*.LOG", "../zdir", "zdir/", "zdir/Zeta.LOG", "Zeta.LOG"},  // a directory's name
      {"zdir/*.LOG", "../Sub1/*.txt", "Sub1/", "Sub1/notes.txt", "notes.txt"},
      {"*.LOG", "locked/*.LOG", "locked/", "locked/*.LOG", ""},
  };
  auto text = [this](int x, int y, int width) {
    TPoint at = dialog->MakeGlobal({x, y});
    return Row(at.y).substr(static_cast<std::size_t>(at.x), static_cast<std::size_t>(width));
  };
  auto padded = [](std::string s, std::size_t width) {
    s.resize(width, ' ');
    return s;
  };
  for (const Case& c : cases) {
    if (c.typed.starts_with("locked") && !canLock) continue;
    delete dialog;
    Make(0x000F, dir + "/" + c.start);
    app.Redraw();
    dialog->FileList->Select();  // the field now follows the lists
    dialog->FileName->Select();
    dialog->FileName->Data = c.typed;
    EXPECT_FALSE(dialog->Valid(cmOK)) << c.typed;
    // What the operator sees without a full redraw.
    EXPECT_EQ(dialog->Directory, dir + "/" + c.shownDir) << c.typed;
    EXPECT_EQ(dialog->FileName->Data, dir + "/" + c.field) << c.typed;
    EXPECT_EQ(text(2, 4, 29), padded(" " + dir + "/" + c.shownDir, 29)) << c.typed;
    std::string pane = text(2, 16, 45);
    EXPECT_EQ(pane.substr(0, c.pane.size() + 1), " " + c.pane) << c.typed;
    // An empty expectation would compare only the leading blank above, so the whole pane is
    // checked for text left from the former directory.
    if (c.pane.empty()) {
      EXPECT_EQ(pane, std::string(45, ' ')) << c.typed;
    }
    EXPECT_TRUE(dialog->FileList->GetState(sfSelected)) << c.typed;
  }
  // The access rights come back so that the directory can be read and removed with the other
  // temporary files.
  std::filesystem::permissions(dir + "/locked", std::filesystem::perms::owner_all);
}

TEST_F(FileDialogExTest, TypingInEitherListFindsEntriesInCapitalsOrSmallLetters) {
  MakeFile("Zeta.LOG", "text");
  Make(0x000F);
  struct Case {
    bool dirList;
    std::string typed;
    std::string found;
  } cases[] = {
      {false, "z", "Zeta.LOG"}, {false, "ZE", "Zeta.LOG"}, {false, "b", "Beta.LOG"},
      {true, "a", "Another/"},  {true, "S", "sub/"},       {true, "AN", "Another/"},
  };
  for (const Case& c : cases) {
    TFileList* list = c.dirList ? static_cast<TFileList*>(dialog->DirList) : dialog->FileList;
    list->Select();
    // Typed letters add up to a search text, so without the reset "ZE" would continue the "z" of
    // the case before. "z" finds Zeta.LOG rather than zeta.log because capitals sort first.
    list->ResetSearch();
    for (char ch : c.typed) {
      TEvent e = MakeKeyEvent(static_cast<std::uint8_t>(ch));
      dialog->HandleEvent(e);
    }
    EXPECT_EQ(list->GetText(list->Focused, 80), c.found) << c.typed;
  }
}
