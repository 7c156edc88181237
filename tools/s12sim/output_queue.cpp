#include "output_queue.h"

#include <algorithm>

namespace s12sim {
namespace {
constexpr std::int64_t kSecondNs = 1000000000;

// Paced output that fell behind (the simulator was not run for a while)
// catches up on up to this much lag, so that a loaded machine keeps the
// rate on average; longer lag starts afresh.
constexpr std::int64_t kCatchUpNs = kSecondNs;
}  // namespace

OutputQueue::OutputQueue(long rate)
    : intervalNs_(rate > 0 ? std::max<std::int64_t>(1, kSecondNs / rate) : 0) {}

void OutputQueue::Append(std::string bytes, bool paced) {
  if (bytes.empty()) return;
  chunks_.push_back({std::move(bytes), paced});
}

std::int64_t OutputQueue::DueBase(std::int64_t nowNs) const {
  return idle_ || nextDueNs_ < nowNs - kCatchUpNs ? nowNs : nextDueNs_;
}

bool OutputQueue::FrontPaced() const { return chunks_.front().Paced && intervalNs_ > 0; }

std::string_view OutputQueue::Ready(std::int64_t nowNs) const {
  if (paused_ || chunks_.empty()) return {};
  std::string_view rest(chunks_.front().Bytes);
  rest.remove_prefix(offset_);
  if (!FrontPaced()) return rest;
  const std::int64_t base = DueBase(nowNs);
  if (nowNs < base) return {};
  // One byte is due at base and one more after each full interval: at 960 bytes per second, 10 ms
  // late allows 1 + 9 = 10 bytes.
  const auto due = static_cast<std::size_t>(1 + (nowNs - base) / intervalNs_);
  return rest.substr(0, std::min(rest.size(), due));
}

void OutputQueue::Consume(std::size_t count, std::int64_t nowNs) {
  if (chunks_.empty() || count == 0) return;
  if (FrontPaced()) {
    nextDueNs_ = DueBase(nowNs) + static_cast<std::int64_t>(count) * intervalNs_;
    idle_ = false;
  }
  offset_ += count;
  if (offset_ >= chunks_.front().Bytes.size()) {
    chunks_.pop_front();
    offset_ = 0;
    if (chunks_.empty()) idle_ = true;
  }
}

void OutputQueue::SetPaused(bool paused) {
  paused_ = paused;
  if (paused) idle_ = true;
}

std::int64_t OutputQueue::WaitNs(std::int64_t nowNs) const {
  if (paused_ || chunks_.empty()) return -1;
  if (!FrontPaced()) return 0;
  return std::max<std::int64_t>(0, nextDueNs_ - nowNs);
}

void OutputQueue::Clear() {
  chunks_.clear();
  offset_ = 0;
  idle_ = true;
}

}  // namespace s12sim
