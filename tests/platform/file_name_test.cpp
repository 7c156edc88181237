// File names between the disk's UTF-8 and the program's CP437: names CP437
// can show become its characters, every other name keeps its bytes, and
// every name read from a directory opens again under the name the program
// got for it.
#include "platform/file_name.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/directory.h"
#include "platform/file_replace.h"
#include "platform/plain_file.h"
#include "tests/support/temp_dir_fixture.h"

namespace {

using platform::DiskPath;
using platform::ProgramName;
using platform::Utf8Name;

TEST(FileName, NamesCp437CanShowBecomeItsCharactersOthersKeepTheirBytes) {
  struct Case {
    std::string disk, program;
  } cases[] = {
      {"plain.LOG", "plain.LOG"},
      {"J\xC3\xBCrgen.LOG", "J\x81rgen.LOG"},  // ü
      {"\xC3\x85se \xC3\x86", "\x8Fse \x92"},  // Å Æ
      {"\xC3\xB8", "\xC3\xB8"},  // ø shows as φ, which would come back as another letter
      {"\xE6\x97\xA5.LOG", "\xE6\x97\xA5.LOG"},                    // 日: no CP437 character
      {"J\xC3\xBCrgen\xE6\x97\xA5", "J\xC3\xBCrgen\xE6\x97\xA5"},  // one such keeps all bytes
      {"\x81x.LOG", "\x81x.LOG"},                                  // no UTF-8
      {"\xC3", "\xC3"},                                            // cut short
      {"\xC0\xAF", "\xC0\xAF"},                                    // overlong "/"
      {"\xCE\xB2"
       "eta",
       "\xCE\xB2"
       "eta"},                           // Greek beta would come back as sharp s
      {"\xE2\x98\xBA", "\xE2\x98\xBA"},  // a smiley would become the control byte 01h
      {"/home/j\xC3\xBCrgen/\xE6\x97\xA5/x", "/home/j\x81rgen/\xE6\x97\xA5/x"},
      {"//a/", "//a/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProgramName(c.disk), c.program) << c.disk;
    // Converted names come back to the very bytes.
    if (c.program != c.disk && c.disk.find('/') == std::string::npos) {
      EXPECT_EQ(Utf8Name(c.program), c.disk) << c.disk;
    }
  }
  EXPECT_EQ(Utf8Name("\xC3\xBC"), "\xE2\x94\x9C\xE2\x95\x9D");  // CP437 "├╝"
}

class FileNameDiskTest : public TempDirTest {
 protected:
  FileNameDiskTest() : dir(ProgramName(platform::CurrentDirectory())) {}
  static void Make(const std::string& diskName) { WriteFile(diskName, {'x'}); }
  std::string dir;
};

TEST_F(FileNameDiskTest, AProgramNameGoesToTheDiskNameThatExistsOrToUtf8) {
  Make("J\xC3\xBCrgen.LOG");
  Make("\xE6\x97\xA5.LOG");
  Make("\x81only.LOG");  // a name in CP437 bytes, written by another program
  Make("both\x81.LOG");  // both forms exist: UTF-8 wins
  Make("both\xC3\xBC.LOG");
  ASSERT_EQ(mkdir("S\xC3\xBC"
                  "b",
                  0700),
            0);
  struct Case {
    std::string program, disk;
  } cases[] = {
      {"J\x81rgen.LOG", "J\xC3\xBCrgen.LOG"},
      {"\xE6\x97\xA5.LOG", "\xE6\x97\xA5.LOG"},
      {"\x81only.LOG", "\x81only.LOG"},
      {"both\x81.LOG", "both\xC3\xBC.LOG"},
      {"new\x81.LOG", "new\xC3\xBC.LOG"},  // a new file gets the UTF-8 name
      {"S\x81"
       "b/new\x81",
       "S\xC3\xBC"
       "b/new\xC3\xBC"},
      // A name stored in the disk's bytes by an earlier build still opens.
      {"J\xC3\xBCrgen.LOG", "J\xC3\xBCrgen.LOG"},
      {"plain", "plain"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DiskPath(dir + "/" + c.program), dir + "/" + c.disk) << c.program;
}

TEST_F(FileNameDiskTest, EveryListedNameOpensAndANewNameIsWrittenInUtf8) {
  for (const char* disk : {"J\xC3\xBCrgen.LOG", "\xE6\x97\xA5.LOG", "\x81only.LOG", "plain"})
    Make(disk);
  auto entries = platform::ListDirectory(dir);
  ASSERT_TRUE(entries);
  std::set<std::string> names;
  for (const platform::DirEntry& e : *entries) {
    names.insert(e.name);
    EXPECT_GE(platform::OpenPlainFile(dir + "/" + e.name, platform::PlainAccess::Read).Get(), 0)
        << e.name;
    EXPECT_TRUE(platform::StatPath(dir + "/" + e.name)) << e.name;
  }
  EXPECT_EQ(names,
            (std::set<std::string>{"J\x81rgen.LOG", "\xE6\x97\xA5.LOG", "\x81only.LOG", "plain"}));

  const Bytes text = {'o', 'k'};
  ASSERT_EQ(platform::ReplaceFile("M\x81ller.LOG", text, 0600), platform::ReplaceResult::Replaced);
  EXPECT_EQ(ReadFile("M\xC3\xBCller.LOG"), text);
  ASSERT_GE(platform::OpenPlainFile("N\x94rd.LOG", platform::PlainAccess::Append).Get(), 0);
  EXPECT_TRUE(Entries().contains("N\xC3\xB6rd.LOG"));
}

TEST_F(FileNameDiskTest, TheCurrentDirectoryComesInTheProgramsForm) {
  ASSERT_EQ(mkdir("K\xC3\xB6ln", 0700), 0);
  ASSERT_EQ(chdir("K\xC3\xB6ln"), 0);
  EXPECT_EQ(platform::CurrentDirectory(), dir + "/K\x94ln");
  EXPECT_TRUE(platform::IsDirectory(platform::CurrentDirectory()));
}

}  // namespace
