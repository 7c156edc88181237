/*
 * Copies the password from the environment into Config; a missing variable clears it.
 */
#include "basic/basic_password.h"

#include <cstdlib>

void LoadBasicPassword(TConfigRec& config) {
  const char* value = std::getenv(kPasswordVariable);
  config.MmcPassword.Assign(value != nullptr ? value : "");
}
