/*
 * MatchListFull stops a growing match list at its count limit or when a replaceable check finds
 * memory short.
 */
#include "reference/lookup_memory.h"

#include "platform/memory.h"
#include "tv/message_box.h"

namespace {

constexpr int kCheckEvery = 64;

bool SystemMemoryLow() {
  std::uint64_t available = platform::AvailableMemory();
  // A reading of 0 does not count as low.
  return available != 0 && available < kLowMemoryReserve;
}

}  // namespace

bool (*LookupMemoryLow)() = SystemMemoryLow;

void ShowMatchesCut() {
  MessageBox(CentredLines({"Not enough memory availible ", "to show all matches"}),
             mfError | mfOKButton);
}

bool MatchListFull(int count, int limit) {
  // Memory is read at counts 0, 64, 128 and so on.
  return count >= limit || (count % kCheckEvery == 0 && LookupMemoryLow());
}
