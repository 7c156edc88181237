// The basic build's password: the first 12 characters of
// KORVELT_MMC_PASSWORD, which then leaves the environment; with a password
// the process is no longer dumpable.
#include "basic/basic_password.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/prctl.h>

namespace {

TEST(BasicPassword, IsTakenFromTheEnvironmentOnce) {
  struct Case {
    const char* value;  // nullptr: not set
    const char* password;
    bool dumpable;
  };
  for (Case c : {Case{"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKL", false}, Case{nullptr, "", true}}) {
    SCOPED_TRACE(c.value != nullptr ? c.value : "not set");
    prctl(PR_SET_DUMPABLE, 1, 0, 0, 0);
    if (c.value != nullptr) setenv(kPasswordVariable, c.value, 1);
    TConfigRec config{};
    LoadBasicPassword(config);
    EXPECT_EQ(config.MmcPassword.Str(), c.password);
    EXPECT_EQ(getenv(kPasswordVariable), nullptr);
    EXPECT_EQ(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), c.dumpable ? 1 : 0);
  }
  prctl(PR_SET_DUMPABLE, 1, 0, 0, 0);
}

}  // namespace
