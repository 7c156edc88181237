/*
 * Carries the input histories between the history buffer and their file. The history list's own
 * load and store functions handle the format; a failed read clears the buffer.
 */
#include "core/history_file.h"

#include "platform/file_head.h"
#include "platform/file_replace.h"
#include "tv/history_list.h"

namespace {

constexpr unsigned kOwnerOnly = 0600;
constexpr std::size_t kLengthWord = 2;

}  // namespace

void LoadHistoryFile() {
  auto bytes = platform::ReadFileHead(kHistoryFileName, kLengthWord + HistoryBufferSize());
  if (bytes)
    LoadHistory(*bytes);
  else
    ClearHistory();
}

bool StoreHistoryFile() {
  return platform::ReplaceFile(kHistoryFileName, StoreHistory(), kOwnerOnly) ==
         platform::ReplaceResult::Replaced;
}
