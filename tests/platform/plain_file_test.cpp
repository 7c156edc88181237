// Opening only plain files: a FIFO, a device or a directory is refused at
// once for every kind of access, and nothing is created or emptied there; a
// plain file opens, behind a link too, and reads and writes as usual; a
// write goes through the user's own links only, and never makes a file at a
// link's end.
#include "platform/plain_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "tests/support/odd_files.h"
#include "tests/support/temp_dir_fixture.h"

namespace {

using platform::OpenPlainFile;
using platform::OpenPlainStream;
using platform::PlainAccess;

// Opening is tested through both entry points: OpenPlainFile reports a refusal as a negative
// descriptor, OpenPlainStream as a null stream. The names are relative, and the tests check the
// files left behind as well as the results, since a refused open must change nothing.
constexpr PlainAccess kAccesses[] = {PlainAccess::Read, PlainAccess::Append, PlainAccess::Truncate};

class PlainFileTest : public TempDirTest {};

TEST_F(PlainFileTest, AnythingButAPlainFileCannotBeOpened) {
  for (const OddFile& odd : kOddFiles) {
    for (PlainAccess access : kAccesses) {
      // Made again before each access, so that every attempt has the odd file in place whatever
      // the one before it did.
      ASSERT_TRUE(MakeOddFile("ODD", odd.kind)) << odd.what;
      EXPECT_LT(OpenPlainFile("ODD", access).Get(), 0) << odd.what;
      EXPECT_EQ(OpenPlainStream("ODD", access), nullptr) << odd.what;
    }
  }
}

TEST_F(PlainFileTest, APlainFileOpensAndBlocksAsUsual) {
  WriteFile("plain", {'A', 'B'});
  std::filesystem::create_symlink("plain", "link");
  for (const char* name : {"plain", "link"}) {
    platform::UniqueFd fd = OpenPlainFile(name, PlainAccess::Read);
    ASSERT_GE(fd.Get(), 0) << name;
    // The descriptor handed back must be a blocking one, and close-on-exec, so that a program
    // started later does not inherit it.
    EXPECT_EQ(fcntl(fd.Get(), F_GETFL) & O_NONBLOCK, 0) << name;
    EXPECT_NE(fcntl(fd.Get(), F_GETFD) & FD_CLOEXEC, 0) << name;
    char buf[4];
    // The buffer is larger than the file, so a count of 2 shows that the whole content was read
    // and no more.
    EXPECT_EQ(read(fd.Get(), buf, sizeof buf), 2) << name;
  }
}

TEST_F(PlainFileTest, WritingAppendsOrEmptiesAndCreatesAMissingFile) {
  struct Case {
    PlainAccess access;
    const char* before;  // nullptr: no file
    const char* after;
  };
  const Case cases[] = {
      {PlainAccess::Append, "AB", "ABcd"},
      {PlainAccess::Truncate, "AB", "cd"},
      {PlainAccess::Append, nullptr, "cd"},
      {PlainAccess::Truncate, nullptr, "cd"},
  };
  for (const Case& c : cases) {
    // Clears what the previous case left; on the first round there is nothing to remove, which is
    // not an error.
    std::filesystem::remove("out");
    if (c.before != nullptr) WriteText("out", c.before);
    platform::PlainStream out = OpenPlainStream("out", c.access);
    ASSERT_NE(out, nullptr);
    std::fputs("cd", out.get());
    // Closing the stream flushes the buffered "cd"; the file is read back only after that.
    out.reset();
    EXPECT_EQ(ReadText("out"), c.after);
  }
}

TEST_F(PlainFileTest, WritingFollowsOnlyTheUsersOwnLinksToAFile) {
  WriteText("victim", "old");
  std::filesystem::create_symlink("victim", "own");
  std::filesystem::create_symlink("nothing", "dangling");
  std::filesystem::create_symlink("victim", "planted");
  // Only root can give a link to another user. For anyone else "planted" remains the user's own
  // link, so its refusal for writing is checked only as root.
  bool root = geteuid() == 0;
  if (root) {
    // lchown changes the owner of the link itself; chown would follow it and change "victim"
    // instead.
    ASSERT_EQ(lchown("planted", 65534, 65534), 0);
  }
  for (PlainAccess access : {PlainAccess::Append, PlainAccess::Truncate}) {
    EXPECT_LT(OpenPlainFile("dangling", access).Get(), 0);
    if (root) {
      EXPECT_LT(OpenPlainFile("planted", access).Get(), 0);
    }
    EXPECT_GE(OpenPlainFile("planted", PlainAccess::Read).Get(), 0) << "reading follows any link";
  }
  // Checked after both kinds of write were refused: a create through the dangling link would have
  // left "nothing", and a truncate through the planted one would have emptied "victim". The append
  // through "own" comes last because it does change the file, from "old" to "old+".
  EXPECT_FALSE(std::filesystem::exists("nothing"));
  EXPECT_EQ(ReadText("victim"), "old");
  platform::PlainStream own = OpenPlainStream("own", PlainAccess::Append);
  ASSERT_NE(own, nullptr);
  std::fputs("+", own.get());
  own.reset();
  EXPECT_EQ(ReadText("victim"), "old+");
}

TEST_F(PlainFileTest, AMissingFileOrABadNameCannotBeRead) {
  EXPECT_LT(OpenPlainFile("missing", PlainAccess::Read).Get(), 0);
  EXPECT_LT(OpenPlainFile("", PlainAccess::Append).Get(), 0);
  // The explicit length keeps the NUL inside the name. Cut at the NUL it would be "out", so the
  // next check makes sure that no such file was created.
  EXPECT_LT(OpenPlainFile(std::string("out\0x", 5), PlainAccess::Append).Get(), 0);
  EXPECT_FALSE(std::filesystem::exists("out"));
}

}  // namespace
