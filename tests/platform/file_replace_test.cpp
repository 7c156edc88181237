// Saving into a file keeps it the same file: a read-only file is never
// rewritten (by the superuser neither), a writable file in a read-only
// directory is saved in place, hard links and symbolic links keep naming the
// saved text, owner and permissions stay, a failed write leaves the old
// contents and no stray files; another user's link and a link to no file
// are not written through. Each case runs as the test's user and as an
// unprivileged one (nobody, when the tests run as root).
#include "platform/file_replace.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "tests/support/temp_files.h"

namespace {

namespace fs = std::filesystem;
using platform::ReplaceResult;

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;
constexpr const char kNewText[] = "new text\r\n";

bool IsRoot() { return geteuid() == 0; }

struct Runner {
  const char* what;
  bool unprivileged;
};
constexpr Runner kRunners[] = {{"as the test's user", false}, {"as an unprivileged user", true}};

class FileReplaceTest : public ::testing::Test {
 protected:
  FileReplaceTest() { fs::permissions(temp.Path(), fs::perms(0755)); }

  // A fresh directory for one case, owned by the user the case runs as.
  std::string CaseDir(const Runner& runner, const std::string& name) {
    std::string dir = temp.File(name);
    fs::create_directory(dir);
    fs::permissions(dir, fs::perms(0755));
    Own(runner, dir);
    return dir;
  }
  // Gives path to the user the case runs as (the link itself for a link).
  static void Own(const Runner& runner, const std::string& path) {
    if (runner.unprivileged && IsRoot()) {
      ASSERT_EQ(lchown(path.c_str(), kNobody, kNoGroup), 0);
    }
  }
  static void Make(const Runner& runner, const std::string& path, const std::string& text,
                   unsigned mode) {
    WriteText(path, text);
    fs::permissions(path, fs::perms(mode));
    Own(runner, path);
  }

  // ReplaceFile(path, text, newMode) in a child process with the umask 022,
  // with the ids of nobody where the runner asks for an unprivileged user
  // and the tests run as root; limit: the child's file size limit, 0 none.
  static ReplaceResult ReplaceAs(const Runner& runner, const std::string& path,
                                 const std::string& text, unsigned newMode = 0666,
                                 rlim_t limit = 0) {
    pid_t pid = fork();
    if (pid == 0) {
      umask(022);
      bool ok = true;
      if (runner.unprivileged && IsRoot())
        ok = setgroups(0, nullptr) == 0 && setresgid(kNoGroup, kNoGroup, kNoGroup) == 0 &&
             setresuid(kNobody, kNobody, kNobody) == 0;
      if (limit != 0) {
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing
        rlimit rl{limit, limit};
        ok = ok && setrlimit(RLIMIT_FSIZE, &rl) == 0;
      }
      std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                          text.size());
      _exit(ok ? static_cast<int>(platform::ReplaceFile(path, bytes, newMode)) : 100);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < 100)
        << "the child could not take its ids";
    return static_cast<ReplaceResult>(WEXITSTATUS(status));
  }

  static struct stat Stat(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return st;
  }
  static std::set<std::string> Entries(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename());
    return names;
  }

  TTempDir temp{"korvelt-replace"};
};

TEST_F(FileReplaceTest, SavingKeepsTheFileAndRefusesAReadOnlyOne) {
  // setup makes the case's files in dir and returns the name saved to;
  // `file` is the name whose contents and identity are checked afterwards.
  struct Case {
    const char* what;
    std::function<std::string(const Runner&, const std::string& dir)> setup;
    const char* file;
    ReplaceResult result;
    bool saved;             // the file holds the new text (else the old one)
    bool sameInode;         // the file must stay the very same inode
    unsigned mode;          // its permissions afterwards
    const char* alsoSaved;  // another name that must show the new text, or ""
  };
  const Case cases[] = {
      {"a plain file",
       [](const Runner& r, const std::string& d) {
         Make(r, d + "/f", "old", 0640);
         return d + "/f";
       },
       "f", ReplaceResult::Replaced, true, false, 0640, ""},
      {"a read-only file",
       [](const Runner& r, const std::string& d) {
         Make(r, d + "/f", "old", 0444);
         return d + "/f";
       },
       "f", ReplaceResult::CannotCreate, false, true, 0444, ""},
      {"a writable file in a read-only directory",
       [](const Runner& r, const std::string& d) {
         fs::create_directory(d + "/ro");
         Make(r, d + "/ro/f", "old", 0644);
         Own(r, d + "/ro");
         fs::permissions(d + "/ro", fs::perms(0555));
         return d + "/ro/f";
       },
       "ro/f", ReplaceResult::Replaced, true, true, 0644, ""},
      {"a file with a second hard link",
       [](const Runner& r, const std::string& d) {
         Make(r, d + "/f", "old", 0600);
         fs::create_hard_link(d + "/f", d + "/g");
         return d + "/f";
       },
       "f", ReplaceResult::Replaced, true, true, 0600, "g"},
      {"a symbolic link to a file",
       [](const Runner& r, const std::string& d) {
         Make(r, d + "/real", "old", 0604);
         fs::create_symlink("real", d + "/link");
         Own(r, d + "/link");
         return d + "/link";
       },
       "real", ReplaceResult::Replaced, true, false, 0604, "link"},
      {"a symbolic link to a read-only file",
       [](const Runner& r, const std::string& d) {
         Make(r, d + "/real", "old", 0444);
         fs::create_symlink(d + "/real", d + "/link");
         return d + "/link";
       },
       "real", ReplaceResult::CannotCreate, false, true, 0444, ""},
  };
  for (const Runner& runner : kRunners) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", " + runner.what);
      std::string dir = CaseDir(runner, std::string(runner.unprivileged ? "u-" : "s-") + c.what);
      std::string saved = c.setup(runner, dir);
      std::string file = dir + "/" + c.file;
      struct stat before = Stat(file);
      std::set<std::string> entries = Entries(fs::path(file).parent_path());

      EXPECT_EQ(ReplaceAs(runner, saved, kNewText), c.result);
      struct stat after = Stat(file);
      EXPECT_EQ(ReadText(file), c.saved ? kNewText : "old");
      if (c.sameInode) {
        EXPECT_EQ(after.st_ino, before.st_ino);
      }
      EXPECT_EQ(after.st_mode & 07777, c.mode);
      EXPECT_EQ(after.st_uid, before.st_uid);
      EXPECT_EQ(after.st_nlink, before.st_nlink);
      if (*c.alsoSaved != '\0') {
        EXPECT_EQ(ReadText(dir + "/" + c.alsoSaved), kNewText);
      }
      EXPECT_TRUE(fs::is_symlink(saved) || saved == file) << "a link stays a link";
      EXPECT_EQ(Entries(fs::path(file).parent_path()), entries) << "no stray files";
      fs::permissions(fs::path(file).parent_path(), fs::perms(0755));  // for the clean-up
    }
  }
}

TEST_F(FileReplaceTest, AMissingFileIsCreatedWhereTheDirectoryMayBeWritten) {
  for (const Runner& runner : kRunners) {
    SCOPED_TRACE(runner.what);
    std::string dir = CaseDir(runner, runner.unprivileged ? "u" : "s");
    EXPECT_EQ(ReplaceAs(runner, dir + "/new", kNewText, 0666), ReplaceResult::Replaced);
    EXPECT_EQ(ReadText(dir + "/new"), kNewText);
    EXPECT_EQ(Stat(dir + "/new").st_mode & 07777, 0644u) << "the new mode less the umask";

    // A link that names no file yet: nothing is made through it.
    fs::create_symlink("target", dir + "/dangling");
    Own(runner, dir + "/dangling");
    EXPECT_EQ(ReplaceAs(runner, dir + "/dangling", kNewText, 0600), ReplaceResult::CannotCreate);
    EXPECT_TRUE(fs::is_symlink(dir + "/dangling"));
    EXPECT_FALSE(fs::exists(dir + "/target"));

    fs::create_directory(dir + "/ro");
    Own(runner, dir + "/ro");
    fs::permissions(dir + "/ro", fs::perms(0555));
    EXPECT_EQ(ReplaceAs(runner, dir + "/ro/new", kNewText), ReplaceResult::CannotCreate);
    EXPECT_TRUE(Entries(dir + "/ro").empty());
    fs::permissions(dir + "/ro", fs::perms(0755));

    EXPECT_EQ(ReplaceAs(runner, dir + "/missing/new", kNewText), ReplaceResult::CannotCreate);
  }
}

TEST_F(FileReplaceTest, NothingButAPlainFileIsWritten) {
  std::string dir = CaseDir(kRunners[0], "odd");
  ASSERT_EQ(mkfifo((dir + "/fifo").c_str(), 0666), 0);
  fs::create_directory(dir + "/sub");
  fs::create_symlink("loop", dir + "/loop");
  for (const char* name : {"fifo", "sub", "loop"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ReplaceAs(kRunners[0], dir + "/" + name, kNewText), ReplaceResult::CannotCreate);
  }
  EXPECT_EQ(Entries(dir), (std::set<std::string>{"fifo", "sub", "loop"}));
}

TEST_F(FileReplaceTest, AnotherUsersLinkIsNotWrittenThrough) {
  if (!IsRoot()) GTEST_SKIP() << "needs two users: the tests run unprivileged";
  // Links of nobody in a shared sticky directory and in one of root's that
  // is not sticky (where the kernel's link protection never applies).
  for (unsigned dirMode : {01777u, 0755u}) {
    SCOPED_TRACE(dirMode);
    std::string dir = CaseDir(kRunners[0], "planted" + std::to_string(dirMode));
    fs::permissions(dir, fs::perms(dirMode));
    WriteText(dir + "/victim", "old");
    for (const char* target : {"victim", "made"}) {
      std::string link = dir + "/link-" + target;
      fs::create_symlink(target, link);
      ASSERT_EQ(lchown(link.c_str(), kNobody, kNoGroup), 0);
      EXPECT_EQ(ReplaceAs(kRunners[0], link, kNewText), ReplaceResult::CannotCreate) << target;
    }
    EXPECT_EQ(ReadText(dir + "/victim"), "old");
    EXPECT_FALSE(fs::exists(dir + "/made"));
  }
}

TEST_F(FileReplaceTest, AFileOfAnotherOwnerKeepsItsOwner) {
  if (!IsRoot()) GTEST_SKIP() << "needs two users: the tests run unprivileged";
  // Root saves a file of nobody's; nobody saves a file of root's that anyone may write.
  for (const Runner& runner : kRunners) {
    SCOPED_TRACE(runner.what);
    std::string dir = CaseDir(runner, runner.unprivileged ? "u" : "s");
    fs::permissions(dir, fs::perms(0777));
    WriteText(dir + "/f", "old");
    fs::permissions(dir + "/f", fs::perms(runner.unprivileged ? 0666 : 0640));
    uid_t owner = runner.unprivileged ? 0 : kNobody;
    gid_t group = runner.unprivileged ? 0 : kNoGroup;
    ASSERT_EQ(chown((dir + "/f").c_str(), owner, group), 0);

    EXPECT_EQ(ReplaceAs(runner, dir + "/f", kNewText), ReplaceResult::Replaced);
    struct stat st = Stat(dir + "/f");
    EXPECT_EQ(ReadText(dir + "/f"), kNewText);
    EXPECT_EQ(st.st_uid, owner);
    EXPECT_EQ(st.st_gid, group);
    EXPECT_EQ(st.st_mode & 07777, runner.unprivileged ? 0666u : 0640u);
    EXPECT_EQ(Entries(dir), std::set<std::string>{"f"});
  }
}

TEST_F(FileReplaceTest, AFailedWriteLeavesTheOldContentsAndNoStrayFiles) {
  // The file size limit fails the write of a text longer than it, whether
  // the save goes through a new file or in place (read-only directory, a
  // second link).
  const std::string old(32, 'o');
  const std::string longer(4096, 'n');
  struct Case {
    const char* what;
    bool readOnlyDir;
    bool hardLink;
  };
  for (const Runner& runner : kRunners) {
    for (Case c : {Case{"a new file renamed over it", false, false}, Case{"in place", true, false},
                   Case{"in place beside a copy", false, true}}) {
      SCOPED_TRACE(std::string(c.what) + ", " + runner.what);
      std::string dir = CaseDir(runner, std::string(runner.unprivileged ? "u-" : "s-") + c.what);
      Make(runner, dir + "/f", old, 0644);
      if (c.hardLink) fs::create_hard_link(dir + "/f", dir + "/g");
      std::set<std::string> entries = Entries(dir);
      if (c.readOnlyDir) fs::permissions(dir, fs::perms(0555));

      EXPECT_EQ(ReplaceAs(runner, dir + "/f", longer, 0666, 1024), ReplaceResult::WriteFailed);
      fs::permissions(dir, fs::perms(0755));
      EXPECT_EQ(ReadText(dir + "/f"), old);
      EXPECT_EQ(Entries(dir), entries);
    }
  }
}

}  // namespace
