// Rescue files after a forced end: each modified editor text (not the
// clipboard, not an unchanged one) is written beside its file as NAME.SAV or
// as UNTITLED.SAV in the working directory, numbered when taken, with CR LF
// line breaks and private to the owner; a file already there is never
// touched, and a directory that takes no file sends the rescue to the
// working directory.
#include "editors/rescue_files.h"

#include <sys/stat.h>

#include <set>

#include "tests/editors/editor_windows_fixture.h"
#include "tv/edit_window.h"

namespace {

namespace fs = std::filesystem;

TEST(RescueFileNameTest, SavBehindTheWholeNameAndTheNumberBeforeIt) {
  struct Case {
    const char* fileName;
    int number;
    const char* rescue;
  };
  for (Case c : {Case{"/logs/NIGHT.MCS", 0, "/logs/NIGHT.MCS.SAV"}, Case{"/logs/NIGHT.MCS", 2, "/logs/NIGHT.MCS.2.SAV"},
                 Case{"", 0, "UNTITLED.SAV"}, Case{"", 1, "UNTITLED.1.SAV"}, Case{"notes", 0, "notes.SAV"}}) {
    EXPECT_EQ(RescueFileName(c.fileName, c.number), c.rescue) << c.fileName << " " << c.number;
  }
}

class RescueFilesTest : public EditorWindowsTest {
 protected:
  RescueFilesTest() : previous_(fs::current_path()) { fs::current_path(dir); }
  ~RescueFilesTest() override { fs::current_path(previous_); }

  // An editor window on fileName ("" untitled) holding text, modified or not.
  TEditWindow* Window(const std::string& fileName, const std::string& text, bool modified) {
    auto* w = new TEditWindow(TRect(0, 0, 60, 20), fileName, wnNoNumber);
    app.DeskTop->Insert(w);
    w->Editor->SetText(text);
    w->Editor->Modified = modified;
    return w;
  }
  static unsigned Mode(const std::string& name) {
    struct stat st {};
    return stat(name.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
  }

 private:
  fs::path previous_;
};

TEST_F(RescueFilesTest, EveryModifiedTextGoesToAFileOfItsOwn) {
  fs::create_directory("logs");
  WriteText("logs/NIGHT.MCS", "on disk");
  WriteText("logs/NIGHT.MCS.SAV", "an older rescue");
  Window("", "first\nlines", true);
  Window("", "second", true);
  Window((dir / "logs/NIGHT.MCS").string(), "edited", true);
  Window((dir / "logs/NIGHT.MCS").string(), "unchanged", false);
  clipWindow->Editor->SetText("clipboard");
  clipWindow->Editor->Modified = true;

  std::vector<std::string> written = RescueModifiedEditors(*app.DeskTop);

  // The front window first: the last one inserted.
  EXPECT_EQ(written, (std::vector<std::string>{(dir / "logs/NIGHT.MCS.1.SAV").string(), "UNTITLED.SAV",
                                               "UNTITLED.1.SAV"}));
  EXPECT_EQ(ReadText("UNTITLED.1.SAV"), "first\r\nlines");
  EXPECT_EQ(ReadText("UNTITLED.SAV"), "second");
  EXPECT_EQ(ReadText("logs/NIGHT.MCS.1.SAV"), "edited");
  EXPECT_EQ(ReadText("logs/NIGHT.MCS.SAV"), "an older rescue") << "a taken name is never written";
  EXPECT_EQ(ReadText("logs/NIGHT.MCS"), "on disk") << "the file itself is left as it was";
  for (const std::string& name : written) EXPECT_EQ(Mode(name), 0600u) << name;
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(".")) names.insert(e.path().filename());
  EXPECT_EQ(names, (std::set<std::string>{"logs", "UNTITLED.SAV", "UNTITLED.1.SAV"})) << "no clipboard rescue";
}

TEST_F(RescueFilesTest, ADirectoryThatTakesNoFileSendsTheRescueToTheWorkingDirectory) {
  Window((dir / "gone/KEYS.KEY").string(), "text", true);  // its directory was removed meanwhile
  EXPECT_EQ(RescueModifiedEditors(*app.DeskTop), std::vector<std::string>{"KEYS.KEY.SAV"});
  EXPECT_EQ(ReadText("KEYS.KEY.SAV"), "text");
}

}  // namespace
