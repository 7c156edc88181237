// Spawn attributes for the programs the console starts: every signal at its
// default disposition (the console ignores or catches some, which a child
// must not inherit), none blocked, and a process group of its own, so that
// the child and whatever it starts can be ended together; or a session of
// its own, where a terminal it opens becomes its controlling terminal.
#pragma once
#include <spawn.h>

namespace platform {

class SpawnAttributes {
 public:
  enum class Group { Own, Session };
  explicit SpawnAttributes(Group group = Group::Own);
  ~SpawnAttributes() { posix_spawnattr_destroy(&attr_); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  const posix_spawnattr_t* Get() const { return &attr_; }

 private:
  posix_spawnattr_t attr_;
};

}  // namespace platform
