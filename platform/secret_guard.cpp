#include "platform/secret_guard.h"

#include <string.h>
#include <sys/prctl.h>

#include <cstdlib>

namespace platform {

void GuardSecret(std::string_view secret) {
  if (!secret.empty()) prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

std::string TakeSecretVariable(const char* name) {
  char* value = std::getenv(name);
  if (value == nullptr) return {};
  std::string secret(value);
  // The bytes of the process's initial environment stay readable in its
  // memory (and in /proc/PID/environ) after unsetenv; they are blanked first.
  explicit_bzero(value, secret.size());
  unsetenv(name);
  return secret;
}

}  // namespace platform
