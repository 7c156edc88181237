// The path helpers of the file dialogs: splitting, expanding, wildcards.
#include "tv/file_path.h"

#include <gtest/gtest.h>

// In each row Dir, Name and Ext joined together give the path again, so the directory keeps its
// slash and the extension its dot. Only the last dot starts an extension, and the dots of
// ".profile" and ".." start none.
TEST(FilePath, SplitsIntoDirectoryNameAndExtension) {
  struct Case {
    const char* path;
    const char* dir;
    const char* name;
    const char* ext;
  } cases[] = {
      {"/tmp/logs/day.LOG", "/tmp/logs/", "day", ".LOG"},
      {"day.tar.gz", "", "day.tar", ".gz"},
      {"/tmp/.profile", "/tmp/", ".profile", ""},
      {"notes", "", "notes", ""},
      {"/tmp/sub/", "/tmp/sub/", "", ""},
      {"../", "../", "", ""},
      {"..", "", "..", ""},
      {"/*.M*", "/", "*", ".M*"},
  };
  for (const Case& c : cases) {
    TPathParts p = SplitPath(c.path);
    EXPECT_EQ(p.Dir, c.dir) << c.path;
    EXPECT_EQ(p.Name, c.name) << c.path;
    EXPECT_EQ(p.Ext, c.ext) << c.path;
  }
}

TEST(FilePath, ExpandsToAFullPathWithoutDotComponents) {
  struct Case {
    const char* path;
    const char* base;
    const char* full;
  } cases[] = {
      {"../a/./b", "/x/y", "/x/a/b"},
      {"b", "/x/y/", "/x/y/b"},
      {"", "/x/y", "/x/y/"},
      {"sub/", "/x", "/x/sub/"},
      {"..", "/x/y", "/x/"},
      {"../../../..", "/x", "/"},
      {"/abs//path/", "/ignored", "/abs/path/"},
      {"/a/b/..", "/", "/a/"},
  };
  // For "../a/./b" on "/x/y" the ".." removes y, a is added and "." vanishes, giving "/x/a/b".
  // Going up beyond the root stays at "/", and a path that is empty or ends in ".." or a slash
  // keeps a final slash.
  for (const Case& c : cases) EXPECT_EQ(FExpand(c.path, c.base), c.full) << c.path;
  EXPECT_EQ(WithSlash("/tmp"), "/tmp/");
  EXPECT_EQ(WithSlash("/tmp//"), "/tmp/");
  EXPECT_EQ(WithSlash(""), "/");
}

TEST(FilePath, MatchesWildcardsAsDosDidWithoutRegardToCase) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"*.LOG", "day.log", true},
      {"*.LOG", "day.logs", false},
      {"*.M*", "run.mmc", true},
      {"*.M*", "run", false},
      {"*.*", "notes", true},
      {"*.*", "a.b.c", true},
      {"*", "anything.x", true},
      {"?.txt", "a.txt", true},
      {"?.txt", "ab.txt", false},
      {"a*b*c", "aXbYbZc", true},
      {"a*b*c", "aXbYbZ", false},
      {"KEY.*", "key", true},
      {"", "", true},
      {"x", "", false},
  };
  // "KEY.*" also takes "key" and "*.*" takes "notes", so a final ".*" accepts a name without a
  // dot; "*.M*" does not.
  for (const Case& c : cases)
    EXPECT_EQ(WildMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
  EXPECT_TRUE(IsWild("a?"));
  EXPECT_TRUE(IsWild("/x/*.LOG"));
  EXPECT_FALSE(IsWild("/x/y.LOG"));
}

TEST(FilePath, ALongHostilePatternStaysCheap) {
  std::string pattern, name(200, 'a');
  // Thirty times "*a" and then "*b" can never match a name of a's only. A matcher that tries every
  // way to share the letters among the stars would practically never finish, so reaching the
  // result is part of the test.
  for (int i = 0; i < 30; ++i) pattern += "*a";
  pattern += "*b";
  EXPECT_FALSE(WildMatch(pattern, name));
}
