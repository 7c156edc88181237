/*
 * Moves the password from the environment into config and guards the copy kept there.
 */
#include "basic/basic_password.h"

#include "platform/secret_guard.h"

void LoadBasicPassword(TConfigRec& config) {
  std::string value = platform::TakeSecretVariable(kPasswordVariable);
  config.MmcPassword.Assign(value);
  platform::GuardSecret(config.MmcPassword.Str());
}
