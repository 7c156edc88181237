// A fixture for the file dialog tests: a fresh directory of a few files and
// subdirectories (some hidden), a script application for modal loops, and
// helpers to watch the message boxes a dialog shows.
#pragma once
#include <utime.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/tv/control_fixture.h"
#include "tv/file_list.h"

// The directory:
//   Beta.LOG   1234 bytes, modified 3 May 1996 14:05
//   alpha.txt  notes  zeta.log  .hidden.log
//   Another/  sub/ (holding inner.log)  .git/
class FileDirTest : public TvTest {
 protected:
  FileDirTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvelt-fd-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) dir = std::filesystem::canonical(pattern).string();
    MakeFile("Beta.LOG", std::string(1234, 'x'));
    SetTime("Beta.LOG", 1996, 5, 3, 14, 5);
    for (const char* name : {"alpha.txt", "notes", "zeta.log", ".hidden.log", "sub/inner.log"})
      MakeFile(name, "text");
    for (const char* name : {"Another", ".git"})
      std::filesystem::create_directories(std::filesystem::path(dir) / name);
  }
  ~FileDirTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  // Creates dir/name (and the directories on its way) holding text.
  void MakeFile(const std::string& name, const std::string& text) const {
    std::filesystem::path p = std::filesystem::path(dir) / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  // Sets the modification time of dir/name to a local time.
  void SetTime(const std::string& name, int y, int mo, int d, int h, int mi) const {
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_isdst = -1;
    utimbuf times{std::mktime(&tm), std::mktime(&tm)};
    utime((dir + "/" + name).c_str(), &times);
  }
  // The texts of a list from its first item to its last.
  static std::vector<std::string> Texts(TFileList& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.Range; ++i) texts.push_back(list.GetText(i, 80));
    return texts;
  }
  // While a modal loop waits, notes whether a screen row shows text and
  // closes the box on top with Enter.
  void AnswerBoxes(const std::string& text) {
    app.OnIdle = [this, text] {
      if (!input.Empty()) return;
      for (int y = 0; y < 25; ++y)
        if (Row(y).find(text) != std::string::npos) ++BoxesSeen;
      input.PushKey(kbEnter);
    };
  }

  std::string dir;
  TScriptApp app;
  int BoxesSeen = 0;
};
