// A name typed in any case finds its file as a DOS disk would: as written,
// else upper case, else a match without regard to case, component by
// component; a name that matches nothing comes back as written.
#include "platform/name_case.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_dir_fixture.h"

namespace {

using platform::ExistingNameAnyCase;

class NameCaseTest : public TempDirTest {
 protected:
  NameCaseTest() {
    std::filesystem::create_directories("Sub/DEEP");
    for (const char* name : {"LOWER.MCS", "exact.mcs", "Mixed.Mcs", "Sub/DEEP/Night.MCS",
                             "both.mcs", "BOTH.MCS", "tWiN.mcs", "Twin.mcs"})
      WriteFile(name, {'x'});
  }
};

TEST_F(NameCaseTest, FindsTheFileAsWrittenThenUpperCaseThenAnyCase) {
  struct Case {
    const char* typed;
    const char* found;
  } cases[] = {
      {"exact.mcs", "exact.mcs"},  // as written
      {"lower.mcs", "LOWER.MCS"},  // upper case
      {"both.mcs", "both.mcs"},    // as written wins over upper case
      {"mixed.mcs", "Mixed.Mcs"},  // any case
      {"MIXED.MCS", "Mixed.Mcs"},
      {"./mixed.mcs", "./Mixed.Mcs"},
      {"sub/deep/night.mcs", "Sub/DEEP/Night.MCS"},  // every component
      {"TWIN.MCS", "Twin.mcs"},                      // two matches: the first in byte order
      {"missing.mcs", "missing.mcs"},                // nothing: as written
      {"sub/nothing/night.mcs", "sub/nothing/night.mcs"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ExistingNameAnyCase(c.typed), c.found) << c.typed;
}

TEST_F(NameCaseTest, AnAbsolutePathIsMatchedBelowItsRoot) {
  std::string dir = std::filesystem::current_path().string();
  EXPECT_EQ(ExistingNameAnyCase(dir + "/sub/deep/NIGHT.mcs"), dir + "/Sub/DEEP/Night.MCS");
}

}  // namespace
