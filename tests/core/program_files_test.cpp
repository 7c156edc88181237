// KORVELT.CFG and KORVELT.HIS written at exit stay the files they were: a
// new one is private to its owner, an existing one keeps its permissions, a
// read-only one is not rewritten, one in a read-only directory is saved, and
// a symbolic link is written through to the file it names.
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "core/config_file.h"
#include "core/history_file.h"
#include "tests/support/temp_dir_fixture.h"
#include "tv/history_list.h"

namespace {

namespace fs = std::filesystem;

struct ProgramFile {
  const char* name;
  std::function<bool()> save;
};

TConfigRec Sample() {
  TConfigRec c;
  SetConfigDefaults(c);
  c.MmcPassword.Assign("PW12");
  return c;
}

class ProgramFilesTest : public TempDirTest {
 protected:
  ProgramFilesTest() { HistoryAdd(100, "DISPLAY-ALARM;"); }
  ~ProgramFilesTest() override { ClearHistory(); }

  const ProgramFile files[2] = {{kConfigFileName, [] { return SaveConfig(Sample()); }},
                                {kHistoryFileName, [] { return StoreHistoryFile(); }}};
  const Bytes old{'o', 'l', 'd'};
};

TEST_F(ProgramFilesTest, ANewFileIsPrivateAndAnExistingOneKeepsItsPermissions) {
  umask(022);
  for (const ProgramFile& f : files) {
    SCOPED_TRACE(f.name);
    ASSERT_TRUE(f.save());
    EXPECT_EQ(Mode(f.name), 0600u);
    ASSERT_EQ(chmod(f.name, 0640), 0);
    ASSERT_TRUE(f.save());
    EXPECT_EQ(Mode(f.name), 0640u);
    EXPECT_NE(ReadFile(f.name), old);
  }
}

TEST_F(ProgramFilesTest, AReadOnlyFileIsNotRewritten) {
  for (const ProgramFile& f : files) {
    SCOPED_TRACE(f.name);
    WriteFile(f.name, old);
    ASSERT_EQ(chmod(f.name, 0444), 0);
    EXPECT_FALSE(f.save());
    EXPECT_EQ(ReadFile(f.name), old);
    EXPECT_EQ(Mode(f.name), 0444u);
  }
}

TEST_F(ProgramFilesTest, AWritableFileInAReadOnlyDirectoryIsSaved) {
  for (const ProgramFile& f : files) {
    SCOPED_TRACE(f.name);
    WriteFile(f.name, old);
    ASSERT_EQ(chmod(".", 0555), 0);
    bool saved = f.save();
    ASSERT_EQ(chmod(".", 0755), 0);
    EXPECT_TRUE(saved);
    EXPECT_NE(ReadFile(f.name), old);
    EXPECT_EQ(Entries().size(), 1u) << "no stray files";
    fs::remove(f.name);
  }
}

TEST_F(ProgramFilesTest, ALinkIsWrittenThroughToTheFileItNames) {
  fs::create_directory("kept");
  for (const ProgramFile& f : files) {
    SCOPED_TRACE(f.name);
    std::string target = std::string("kept/") + f.name;
    WriteFile(target, old);
    fs::create_symlink(target, f.name);
    EXPECT_TRUE(f.save());
    EXPECT_TRUE(fs::is_symlink(f.name));
    EXPECT_NE(ReadFile(target), old);
  }
}

}  // namespace
