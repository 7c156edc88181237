// What the conventional options say of the basic editions.
#include "basic/basic_program_info.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/edition.h"

namespace {

TEST(HandleProgramArguments, TheBasicEditionsNameThemselvesAndTheirPasswordVariable) {
  struct Case {
    TEdition edition;
    std::vector<std::string> args;
    const char* out;
    const char* err;
  };
  const Case cases[] = {
      {TEdition::Basic1010, {"--version"}, "korvelt-basic 1.010\xC3\x9F\n", ""},
      {TEdition::Basic109, {"--version"}, "korvelt-basic-109 1.09\xC3\x9F\n", ""},
      {TEdition::Basic1010, {"--help"}, "KORVELT_MMC_PASSWORD", ""},
      {TEdition::Basic109, {"--help"}, "(edition 1.09)", ""},
      {TEdition::Basic109, {"--x"}, "", "korvelt-basic-109: unknown option --x"},
  };
  for (const Case& c : cases) {
    Edition = c.edition;
    std::ostringstream out, err;
    HandleProgramArguments(c.args, BasicProgramInfo(), out, err);
    EXPECT_NE(out.str().find(c.out), std::string::npos) << out.str();
    EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
  }
  Edition = TEdition::Full;
}

}  // namespace
