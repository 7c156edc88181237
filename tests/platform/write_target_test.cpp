// Where a write lands: a name that is no link is itself; links are followed
// when they are the console's own or made by their directory's owner, never
// when another user planted them (whatever the directory's sticky bit says,
// so the kernel's own link protection does not decide these cases), and
// never to a name where no file exists.
#include "platform/write_target.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "tests/support/temp_dir_fixture.h"

namespace {

namespace fs = std::filesystem;
using platform::WriteTarget;

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

class WriteTargetTest : public TempDirTest {
 protected:
  static void Give(const std::string& path) {
    ASSERT_EQ(lchown(path.c_str(), kNobody, kNoGroup), 0) << path;
  }
  // A link made by another user (nobody).
  static void PlantLink(const std::string& target, const std::string& link) {
    fs::create_symlink(target, link);
    Give(link);
  }
};

TEST_F(WriteTargetTest, FollowsOnlyLinksOfTheUserOrOfTheDirectorysOwner) {
  struct Case {
    const char* what;
    bool needsRoot;  // another user's files are made by chown
    std::function<void(const std::string& dir)> setup;
    const char* name;   // in the case's directory
    const char* lands;  // in the case's directory; nullptr: refused
  };
  const Case cases[] = {
      {"a plain file", false, [](const std::string& d) { WriteText(d + "/f", "x"); }, "f", "f"},
      {"a missing name", false, [](const std::string&) {}, "new", "new"},
      {"the user's link to a file", false,
       [](const std::string& d) {
         WriteText(d + "/real", "x");
         fs::create_symlink("real", d + "/link");
       },
       "link", "real"},
      {"the user's chain of links", false,
       [](const std::string& d) {
         WriteText(d + "/real", "x");
         fs::create_symlink("real", d + "/b");
         fs::create_symlink("b", d + "/a");
       },
       "a", "real"},
      {"the user's link to a name without a file", false,
       [](const std::string& d) { fs::create_symlink("nothing", d + "/link"); }, "link", nullptr},
      {"a loop of links", false,
       [](const std::string& d) { fs::create_symlink("loop", d + "/loop"); }, "loop", nullptr},
      {"another user's link in a directory of the user's, not sticky", true,
       [](const std::string& d) {
         WriteText(d + "/victim", "x");
         PlantLink("victim", d + "/link");
       },
       "link", nullptr},
      {"another user's link in a shared sticky directory", true,
       [](const std::string& d) {
         fs::permissions(d, fs::perms(01777));
         WriteText(d + "/victim", "x");
         PlantLink("victim", d + "/link");
       },
       "link", nullptr},
      {"another user's dangling link", true,
       [](const std::string& d) { PlantLink("made", d + "/link"); }, "link", nullptr},
      {"the user's link to another user's link", true,
       [](const std::string& d) {
         WriteText(d + "/victim", "x");
         PlantLink("victim", d + "/planted");
         fs::create_symlink("planted", d + "/link");
       },
       "link", nullptr},
      {"a link made by the owner of its directory", true,
       [](const std::string& d) {
         fs::create_directory(d + "/sub");
         Give(d + "/sub");
         WriteText(d + "/real", "x");
         PlantLink("../real", d + "/sub/link");
       },
       "sub/link", "sub/../real"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needsRoot && geteuid() != 0) continue;  // no second user to make the files
    std::string dir = "case" + std::to_string(n++);
    fs::create_directory(dir);
    c.setup(dir);
    std::optional<std::string> target = WriteTarget(dir + "/" + c.name);
    if (c.lands == nullptr) {
      EXPECT_FALSE(target.has_value()) << *target;
    } else {
      EXPECT_EQ(target, dir + "/" + c.lands);
    }
  }
}

TEST(DirectoryOf, IsTheDirectoryPartOrTheCurrentOne) {
  EXPECT_EQ(platform::DirectoryOf("NAME"), ".");
  EXPECT_EQ(platform::DirectoryOf("/NAME"), "/");
  EXPECT_EQ(platform::DirectoryOf("a/b/NAME"), "a/b");
  EXPECT_EQ(platform::DirectoryPrefix("a/b/NAME"), "a/b/");
  EXPECT_EQ(platform::DirectoryPrefix("NAME"), "");
}

}  // namespace
