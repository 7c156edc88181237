/*
 * The constructor fills the attribute object once, and posix_spawn applies it in the child before
 * the program starts.
 */
#include "platform/spawn_attributes.h"

#include <signal.h>

namespace platform {

SpawnAttributes::SpawnAttributes(Group group) {
  posix_spawnattr_init(&attr_);
  sigset_t all, none;
  sigfillset(&all);
  sigdelset(&all, SIGKILL);
  sigdelset(&all, SIGSTOP);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attr_, &all);
  posix_spawnattr_setsigmask(&attr_, &none);
  short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
  if (group == Group::Own) {
    // Group 0 makes the child's own process id its group id.
    posix_spawnattr_setpgroup(&attr_, 0);
    flags |= POSIX_SPAWN_SETPGROUP;
  } else {
    flags |= POSIX_SPAWN_SETSID;
  }
  posix_spawnattr_setflags(&attr_, flags);
}

}  // namespace platform
