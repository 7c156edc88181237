// The framework's file list: reading a directory, hidden entries, the order,
// the focus broadcasts and the incremental search.
#include "tv/file_list.h"

#include <sys/stat.h>

#include "platform/directory.h"
#include "tests/tv/file_dir_fixture.h"
#include "tv/file_dialog_commands.h"
#include "tv/message_box.h"

namespace {

// Remembers the names of the records the list announces ("" for none).
class TFocusWatcher : public TView {
 public:
  TFocusWatcher() : TView(TRect(0, 0, 1, 1)) { EventMask |= evBroadcast; }
  void HandleEvent(TEvent& event) override {
    if (event.what != evBroadcast) return;
    std::uint16_t command = event.message.command;
    if (command != cmFileFocused && command != cmFileDoubleClicked) return;
    auto* rec = static_cast<const TSearchRec*>(event.message.infoPtr);
    (command == cmFileFocused ? Focused : Chosen).push_back(rec != nullptr ? rec->Name : "");
  }
  std::vector<std::string> Focused, Chosen;
};

class FileListTest : public FileDirTest {
 protected:
  FileListTest() : dialog(new TDialog(TRect(0, 0, 40, 14), "Files")) {
    list = new TFileList(TRect(1, 1, 39, 11), nullptr);
    watcher = new TFocusWatcher;
    dialog->Insert(watcher);
    dialog->Insert(list);
    app.DeskTop->Insert(dialog);
    dialog->Select();
    list->Select();
    watcher->Focused.clear();
  }
  ~FileListTest() override { delete dialog; }

  TDialog* dialog;
  TFileList* list;
  TFocusWatcher* watcher;
};

}  // namespace

TEST_F(FileListTest, ListsMatchingFilesThenDirectoriesThenTheParent) {
  list->ReadDirectory(dir + "/*.*");
  EXPECT_EQ(Texts(*list), (std::vector<std::string>{"Beta.LOG", "alpha.txt", "notes", "zeta.log",
                                                    "Another/", "sub/", "../"}));
  list->ReadDirectory(dir + "/*.log");
  EXPECT_EQ(Texts(*list),
            (std::vector<std::string>{"Beta.LOG", "zeta.log", "Another/", "sub/", "../"}));
}

TEST_F(FileListTest, PipesAndOtherSpecialFilesAreNotListed) {
  ASSERT_EQ(mkfifo((dir + "/pipe.log").c_str(), 0600), 0);
  list->ReadDirectory(dir + "/*.log");
  EXPECT_EQ(Texts(*list),
            (std::vector<std::string>{"Beta.LOG", "zeta.log", "Another/", "sub/", "../"}));
}

TEST_F(FileListTest, TheRootHasNoParentAndAMissingDirectoryOnlyTheParent) {
  list->ReadDirectory("/*");
  for (const std::string& text : Texts(*list)) EXPECT_NE(text, "../");
  list->ReadDirectory(dir + "/no-such-dir/*.*");
  EXPECT_EQ(Texts(*list), (std::vector<std::string>{"../"}));
}

TEST_F(FileListTest, ReadingAnnouncesTheFirstEntryOrNoneAndFocusingAnnouncesEach) {
  list->ReadDirectory(dir + "/*.log");
  list->FocusItem(1);
  EXPECT_EQ(watcher->Focused, (std::vector<std::string>{"Beta.LOG", "zeta.log"}));
  list->NewList(std::make_unique<TFileCollection>());
  // An empty list says that nothing is focused, so that nobody keeps
  // showing an entry of the list before.
  EXPECT_EQ(watcher->Focused, (std::vector<std::string>{"Beta.LOG", "zeta.log", ""}));
  EXPECT_EQ(list->FocusedRec(), nullptr);
  list->ReadDirectory(dir + "/*.log");
  list->FocusItem(1);
  watcher->Focused.clear();
  watcher->Options |= ofSelectable;
  watcher->Select();
  list->Select();  // back in the list, which tells its entry again
  EXPECT_EQ(watcher->Focused, (std::vector<std::string>{"zeta.log"}));
}

TEST_F(FileListTest, SpaceOnAnEntryChoosesIt) {
  list->ReadDirectory(dir + "/*.log");
  list->FocusItem(1);
  TEvent e = MakeKeyEvent(' ');
  dialog->HandleEvent(e);
  EXPECT_EQ(watcher->Chosen, (std::vector<std::string>{"zeta.log"}));
}

TEST_F(FileListTest, TooManyEntriesKeepsWhatFittedAndSaysSo) {
  list->MaxEntries = 3;
  AnswerBoxes("Too many files.");
  list->ReadDirectory(dir + "/*.*");
  EXPECT_EQ(list->Range, 3);
  EXPECT_GT(BoxesSeen, 0);
}

TEST_F(FileListTest, TypingFindsEntriesByTheirFirstLetters) {
  list->ReadDirectory(dir + "/*.*");
  auto type = [this](std::uint16_t key) {
    TEvent e = MakeKeyEvent(key);
    dialog->HandleEvent(e);
    return list->GetText(list->Focused, 80);
  };
  EXPECT_EQ(type('n'), "notes");
  EXPECT_EQ(type('q'), "notes");  // nothing begins "nq": the focus stays
  EXPECT_EQ(list->SearchText, "n");
  EXPECT_EQ(type(kbBack), "notes");
  EXPECT_EQ(type('z'), "zeta.log");
  list->FocusItem(0);  // moving otherwise starts a new search
  EXPECT_EQ(type('a'), "alpha.txt");
  EXPECT_EQ(type('l'), "alpha.txt");
  EXPECT_EQ(list->SearchText, "al");
}

TEST_F(FileListTest, ANameHoldingANulByteNamesNothing) {
  // Such a name can come from a damaged history file; the system would read
  // only the part before the NUL and find the directory.
  const std::string withNul = dir + std::string("\0/junk", 6);
  EXPECT_FALSE(platform::IsDirectory(withNul));
  EXPECT_FALSE(platform::StatPath(withNul).has_value());
  EXPECT_FALSE(platform::ListDirectory(withNul).has_value());
  list->ReadDirectory(withNul + "/*.*");
  EXPECT_EQ(Texts(*list), (std::vector<std::string>{"../"}));
}
