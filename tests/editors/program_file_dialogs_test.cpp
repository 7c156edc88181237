// Where the Logfile, Batchfile and UserKeyfile dialogs start, and their patterns.
#include "editors/program_file_dialogs.h"

#include <gtest/gtest.h>

namespace {

// Checks that a dialog starts in the directory part of a name, except where that begins with a
// dot, a digit or a drive, and that its pattern is built from directory, star and extension.
TEST(DialogStartDirectory, OnlyAnAbsoluteOrOrdinaryDirectoryIsUsed) {
  struct Case {
    const char* name;
    const char* dir;
  };
  const Case cases[] = {
      {"", ""},
      {"ANY.LOG", ""},
      {"/var/log/s12/ANY.LOG", "/var/log/s12/"},
      {"./logs/ANY.LOG", ""},
      {"../ANY.LOG", ""},
      {"2026/ANY.LOG", ""},
      {"A:/X.LOG", ""},
      {"B:/X.LOG", ""},
      {"logs/ANY.LOG", "logs/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DialogStartDirectory(c.name), c.dir);
  }
}

TEST(DialogPattern, DirectoryStarAndExtensionCutTo79) {
  EXPECT_EQ(DialogPattern("", ".M*"), "*.M*");
  EXPECT_EQ(DialogPattern("/s12/", ".LOG"), "/s12/*.LOG");
  // The directory alone has 92 characters, so the cut removes the star and extension too.
  EXPECT_EQ(DialogPattern("/" + std::string(90, 'd') + "/", ".KEY").size(), 79u);
}

}  // namespace
