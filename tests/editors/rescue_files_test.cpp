// Rescue files after a forced end: each modified editor text (not the
// clipboard, not an unchanged one) is written beside its file as NAME.SAV or
// as UNTITLED.SAV in the working directory, numbered when taken, with CR LF
// line breaks and private to the owner; a file or link already there is
// never touched. A place that takes no file (gone, not a directory, its 100
// names taken) sends the rescue on: the working directory, $HOME, /tmp.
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
  for (Case c : {Case{"/logs/NIGHT.MCS", 0, "/logs/NIGHT.MCS.SAV"},
                 Case{"/logs/NIGHT.MCS", 2, "/logs/NIGHT.MCS.2.SAV"}, Case{"", 0, "UNTITLED.SAV"},
                 Case{"", 1, "UNTITLED.1.SAV"}, Case{"notes", 0, "notes.SAV"}}) {
    EXPECT_EQ(RescueFileName(c.fileName, c.number), c.rescue) << c.fileName << " " << c.number;
  }
}

TEST(RescueFallbackDirsTest, WorkingDirectoryThenHomeThenTmp) {
  std::string saved = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
  bool had = std::getenv("HOME") != nullptr;
  struct Case {
    const char* home;  // nullptr: unset
    std::vector<std::string> dirs;
  };
  for (const Case& c : {Case{"/home/op", {"", "/home/op", "/tmp"}}, Case{"", {"", "/tmp"}},
                        Case{nullptr, {"", "/tmp"}}}) {
    if (c.home != nullptr)
      setenv("HOME", c.home, 1);
    else
      unsetenv("HOME");
    EXPECT_EQ(RescueFallbackDirs(), c.dirs) << (c.home != nullptr ? c.home : "unset");
  }
  if (had)
    setenv("HOME", saved.c_str(), 1);
  else
    unsetenv("HOME");
}

TEST(RescueNoteTest, SaysWhereTheTextWentOrThatItIsLost) {
  struct Case {
    TRescue rescue;
    const char* note;
  };
  for (const Case& c :
       {Case{{"/logs/NIGHT.MCS", "NIGHT.MCS.SAV"},
             "unsaved text of /logs/NIGHT.MCS rescued in NIGHT.MCS.SAV"},
        Case{{"", "/tmp/UNTITLED.SAV"}, "unsaved untitled text rescued in /tmp/UNTITLED.SAV"},
        Case{{"/logs/NIGHT.MCS", ""},
             "unsaved text of /logs/NIGHT.MCS lost: no rescue file could be written"},
        Case{{"/logs/\x1b]2;x\a", ""},
             "unsaved text of /logs/?]2;x? lost: no rescue file could be written"}}) {
    EXPECT_EQ(RescueNote(c.rescue), c.note);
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

  std::vector<TRescue> rescues = RescueModifiedEditors(*app.DeskTop, {""});

  // The front window first: the last one inserted.
  std::vector<std::string> written;
  for (const TRescue& r : rescues) written.push_back(r.Written);
  EXPECT_EQ(written, (std::vector<std::string>{(dir / "logs/NIGHT.MCS.1.SAV").string(),
                                               "UNTITLED.SAV", "UNTITLED.1.SAV"}));
  EXPECT_EQ(rescues[0].FileName, (dir / "logs/NIGHT.MCS").string());
  EXPECT_EQ(rescues[1].FileName, "");
  EXPECT_EQ(ReadText("UNTITLED.1.SAV"), "first\r\nlines");
  EXPECT_EQ(ReadText("UNTITLED.SAV"), "second");
  EXPECT_EQ(ReadText("logs/NIGHT.MCS.1.SAV"), "edited");
  EXPECT_EQ(ReadText("logs/NIGHT.MCS.SAV"), "an older rescue") << "a taken name is never written";
  EXPECT_EQ(ReadText("logs/NIGHT.MCS"), "on disk") << "the file itself is left as it was";
  for (const std::string& name : written) EXPECT_EQ(Mode(name), 0600u) << name;
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(".")) names.insert(e.path().filename());
  EXPECT_EQ(names, (std::set<std::string>{"logs", "UNTITLED.SAV", "UNTITLED.1.SAV"}))
      << "no clipboard rescue";
}

// The file's own directory, then three fallbacks (standing for the working
// directory, $HOME and /tmp), each made in one of these ways.
enum class Place { Fine, Missing, NotADirectory, AllNamesTaken, LinkAtTheName };

TEST_F(RescueFilesTest, APlaceThatTakesNoFileSendsTheRescueToTheNext) {
  struct Case {
    const char* what;
    std::vector<Place> places;  // own, work, home, tmp
    const char* expected;       // relative to the fixture's directory, "" none
  };
  using enum Place;
  const std::vector<Case> cases{
      {"all there", {Fine, Fine, Fine, Fine}, "own/NOTES.TXT.SAV"},
      {"own gone", {Missing, Fine, Fine, Fine}, "work/NOTES.TXT.SAV"},
      {"own and work gone", {Missing, Missing, Fine, Fine}, "home/NOTES.TXT.SAV"},
      {"only tmp", {Missing, Missing, Missing, Fine}, "tmp/NOTES.TXT.SAV"},
      {"work no directory", {Missing, NotADirectory, Fine, Fine}, "home/NOTES.TXT.SAV"},
      {"own full", {AllNamesTaken, Fine, Fine, Fine}, "work/NOTES.TXT.SAV"},
      {"a link is taken", {Missing, LinkAtTheName, Fine, Fine}, "work/NOTES.TXT.1.SAV"},
      {"nowhere", {Missing, NotADirectory, Missing, AllNamesTaken}, ""},
  };
  const char* names[] = {"own", "work", "home", "tmp"};
  for (const Case& c : cases) {
    fs::path root = dir / c.what;
    fs::create_directory(root);
    for (std::size_t i = 0; i < c.places.size(); ++i) {
      fs::path place = root / names[i];
      if (c.places[i] == Missing) continue;
      if (c.places[i] == NotADirectory) {
        WriteText(place.string(), "a file");
        continue;
      }
      fs::create_directory(place);
      if (c.places[i] == AllNamesTaken)
        for (int n = 0; n <= 99; ++n)
          WriteText((place / RescueFileName("NOTES.TXT", n)).string(), "taken");
      if (c.places[i] == LinkAtTheName) {
        WriteText((root / "victim").string(), "victim");
        fs::create_symlink(root / "victim", place / "NOTES.TXT.SAV");
      }
    }
    std::string written = WriteRescueFile(
        (root / "own/NOTES.TXT").string(), "typed\nlines",
        {(root / "work").string(), (root / "home").string(), (root / "tmp").string()});
    std::string expected = *c.expected != '\0' ? (root / c.expected).string() : "";
    EXPECT_EQ(written, expected) << c.what;
    if (!written.empty()) {
      EXPECT_EQ(ReadText(written), "typed\r\nlines") << c.what;
      EXPECT_EQ(Mode(written), 0600u) << c.what;
    }
    if (fs::exists(root / "victim")) {
      EXPECT_EQ(ReadText((root / "victim").string()), "victim") << c.what;
    }
  }
}

TEST_F(RescueFilesTest, AnUntitledTextGoesHomeWhenTheWorkingDirectoryIsGone) {
  fs::create_directory("home");
  fs::create_directory("work");
  fs::current_path("work");
  fs::remove(dir / "work");
  Window("", "untitled", true);
  std::vector<TRescue> rescues = RescueModifiedEditors(*app.DeskTop, {"", (dir / "home").string()});
  ASSERT_EQ(rescues.size(), 1u);
  EXPECT_EQ(rescues[0].Written, (dir / "home/UNTITLED.SAV").string());
  EXPECT_EQ(ReadText((dir / "home/UNTITLED.SAV").string()), "untitled");
}

// The program names files in CP437 ("J\x81rgen" for the disk's "Jürgen"):
// the rescue goes beside the file on the disk, and is told by its disk name.
TEST_F(RescueFilesTest, ANameBeyondAsciiIsRescuedBesideItsFileOnTheDisk) {
  fs::create_directory("J\xc3\xbcrgen");
  TRescue rescue{(dir / "J\x81rgen/NOTES.TXT").string(), ""};
  rescue.Written = WriteRescueFile(rescue.FileName, "text", {""});
  EXPECT_EQ(rescue.Written, (dir / "J\xc3\xbcrgen/NOTES.TXT.SAV").string());
  EXPECT_EQ(ReadText(dir / "J\xc3\xbcrgen/NOTES.TXT.SAV"), "text");
  EXPECT_EQ(RescueNote(rescue), "unsaved text of " + (dir / "J\xc3\xbcrgen/NOTES.TXT").string() +
                                    " rescued in " + rescue.Written);
}

}  // namespace
