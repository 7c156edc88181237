/*
 * Only the front item is timed: a later item's delay starts when it becomes the front.
 */
#include "serial/tx_queue.h"

namespace serial {

void TTxQueue::Push(const TTxItem& item, std::int64_t nowMs) {
  if (items_.empty()) dueMs_ = nowMs + item.DelayMs;
  items_.push_back(item);
}

// Needs a non-empty queue.
void TTxQueue::Pop(std::int64_t nowMs) {
  items_.pop_front();
  if (!items_.empty()) dueMs_ = nowMs + items_.front().DelayMs;
}

}  // namespace serial
