#include "app/exit_notes.h"

#include <utility>

namespace {

std::vector<std::string>& Notes() {
  static std::vector<std::string> notes;
  return notes;
}

}  // namespace

void AddExitNote(std::string line) { Notes().push_back(std::move(line)); }

std::vector<std::string> TakeExitNotes() { return std::exchange(Notes(), {}); }
