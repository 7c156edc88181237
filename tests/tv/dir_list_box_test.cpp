// The directory tree list: the path from the root, the subdirectories, the
// tree lines and the entry a choice sends.
#include "tv/dir_list_box.h"

#include "tests/tv/file_dir_fixture.h"
#include "tv/file_dialog_commands.h"

namespace {

// Loads real directories into the tree list and compares its lines, current line and stored paths
// with the expected tree. NewDirectory fills the list with the root, one line for each part of the
// path and then the subdirectories. SelectItem sends the chosen line's entry to the owner as a
// cmChangeDir command.
class DirListBoxTest : public FileDirTest {
 protected:
  DirListBoxTest() : list(TRect(0, 0, 30, 8), nullptr) {}

  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (int i = 0; i < list.Range; ++i) lines.push_back(list.GetText(i, 255));
    return lines;
  }
  // The line of depth levels below the root for the path's last part.
  static std::string PathLine(std::size_t depth, const std::string& name, bool more) {
    return std::string(2 * depth, ' ') + (more ? "\xC0\xC4\xC2" : "\xC0\xC4\xC4") + name;
  }

  TDirListBox list;
};

}  // namespace

TEST_F(DirListBoxTest, ShowsThePathFromTheRootThenTheSubdirectories) {
  list.NewDirectory(dir);
  std::vector<std::string> parts;
  // Iterating an absolute path yields the root as its first element, which already has its own
  // line.
  for (const auto& p : std::filesystem::path(dir)) {
    if (p != "/") parts.push_back(p.string());
  }
  std::vector<std::string> expected{"/"};
  for (std::size_t i = 0; i < parts.size(); ++i) expected.push_back(PathLine(i, parts[i], true));
  std::string indent(2 * parts.size(), ' ');
  expected.push_back(indent +
                     "\xC3\xC4\xC4"
                     "Another");  // hidden .git is left out
  expected.push_back(indent +
                     "\xC0\xC4\xC4"
                     "sub");
  EXPECT_EQ(Lines(), expected);
  EXPECT_EQ(list.Cur, static_cast<int>(parts.size()));
  EXPECT_EQ(list.Focused, list.Cur);
  EXPECT_TRUE(list.IsSelected(list.Cur));
  EXPECT_EQ(list.Entries().back().Directory, dir + "/sub/");
}

TEST_F(DirListBoxTest, ADirectoryWithoutSubdirectoriesEndsTheTree) {
  list.NewDirectory(dir + "/sub/../sub");
  EXPECT_EQ(list.Dir, dir + "/sub/");
  EXPECT_EQ(Lines().back(), PathLine(static_cast<std::size_t>(list.Cur) - 1, "sub", false));
  EXPECT_EQ(list.Cur, list.Range - 1);
}

TEST_F(DirListBoxTest, ChoosingALineSendsItsDirectory) {
  struct TWatch : TGroup {
    TWatch() : TGroup(TRect(0, 0, 40, 10)) {}
    void HandleEvent(TEvent& e) override {
      // The pointer leads to the list's entry, so the handler copies the path out of it.
      if (e.what == evCommand && e.message.command == cmChangeDir)
        Chosen = static_cast<const TDirEntry*>(e.message.infoPtr)->Directory;
    }
    std::string Chosen;
  } owner;
  auto* tree = new TDirListBox(TRect(1, 1, 39, 9), nullptr);
  owner.Insert(tree);
  tree->NewDirectory(dir);
  tree->SelectItem(0);
  EXPECT_EQ(owner.Chosen, "/");
  tree->SelectItem(tree->Range - 1);
  EXPECT_EQ(owner.Chosen, dir + "/sub/");
}
