// Keeping a secret the program holds (the MMC password) out of crash dumps
// and away from other processes, as ssh-agent does: once the process holds
// one it is no longer dumpable, so no core file is written and no other
// process of the same user may attach to it or read its memory. Programs it
// starts are dumpable as usual.
#pragma once
#include <string>
#include <string_view>

namespace platform {

// Makes the process not dumpable when secret is not empty; an empty one
// changes nothing. For the rest of the run: a secret given up may still be
// in memory.
void GuardSecret(std::string_view secret);

// The variable's value, taken out of the environment: its characters are
// overwritten where they stood and the variable is removed, so that neither
// a program the console starts nor a look at the process's environment sees
// it. "" when it is not set.
std::string TakeSecretVariable(const char* name);

}  // namespace platform
