// The controlling terminal's foreground around a child program: the child
// starts in a process group of its own that the terminal is handed to, so
// that what is typed there (Ctrl+C, Ctrl+Z) reaches the child only; the
// terminal comes back to our group afterwards.
#pragma once
#include <spawn.h>
#include <sys/types.h>

#include "platform/unique_fd.h"

namespace platform {

class ForegroundTerminal {
 public:
  // Finds the controlling terminal; it is handed over only when our process
  // group holds its foreground now (without a terminal nothing is handed).
  ForegroundTerminal();
  // Takes the terminal back.
  ~ForegroundTerminal();
  ForegroundTerminal(const ForegroundTerminal&) = delete;
  ForegroundTerminal& operator=(const ForegroundTerminal&) = delete;

  bool Held() const { return terminal_.Get() >= 0; }
  // The spawn's file actions: the child takes the terminal's foreground for
  // its new group before it runs, so it never reads as a background job.
  const posix_spawn_file_actions_t* SpawnActions() const { return Held() ? &actions_ : nullptr; }
  // Hands the foreground to group, or takes it back for ours.
  void GiveTo(pid_t group) const;
  void TakeBack() const;

 private:
  UniqueFd terminal_;
  posix_spawn_file_actions_t actions_{};
};

}  // namespace platform
