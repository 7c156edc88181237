#include "core/history_file.h"

#include "platform/atomic_file.h"
#include "tv/history_list.h"

namespace {

constexpr unsigned kReadWriteAll = 0666;  // less the umask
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
  return platform::WriteFileAtomic(kHistoryFileName, StoreHistory(), kReadWriteAll);
}
