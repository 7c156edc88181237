// A secret held makes the process not dumpable, an empty one does not; a
// secret taken from the environment leaves it, its characters blanked where
// they stood.
#include "platform/secret_guard.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace {

// Whether the process is dumpable after GuardSecret(secret), in a child, so
// that the test process itself is left as it was.
bool DumpableAfter(const char* secret) {
  pid_t pid = fork();
  if (pid == 0) {
    prctl(PR_SET_DUMPABLE, 1, 0, 0, 0);
    platform::GuardSecret(secret);
    _exit(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0));
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

TEST(SecretGuard, AProcessHoldingASecretIsNotDumpable) {
  EXPECT_TRUE(DumpableAfter(""));
  EXPECT_FALSE(DumpableAfter("K7-SECRET"));
}

TEST(SecretGuard, ASecretVariableLeavesTheEnvironmentBlanked) {
  static char entry[] = "KORVELT_TEST_SECRET=K7-SECRET";
  ASSERT_EQ(putenv(entry), 0);
  EXPECT_EQ(platform::TakeSecretVariable("KORVELT_TEST_SECRET"), "K7-SECRET");
  EXPECT_EQ(getenv("KORVELT_TEST_SECRET"), nullptr);
  EXPECT_EQ(std::memcmp(entry + std::strlen("KORVELT_TEST_SECRET="), "\0\0\0\0\0\0\0\0\0", 9), 0);
  EXPECT_EQ(platform::TakeSecretVariable("KORVELT_TEST_SECRET"), "") << "taken once";
}

}  // namespace
